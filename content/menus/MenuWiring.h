#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/Value.h"
#include "engine/ui/Widgets.h"

namespace content {

// Binds a button's click to an operation of a component that takes arguments, with the values
// a scene editor would type into the button's event (a level button passes its index). The
// operation must exist with that many arguments: a wrong name fails the build of the scene.
void bindClickWith(engine::Button& button, engine::Behaviour& target, const std::string& operation,
                   std::vector<engine::Value> arguments);

// Binds a button's click to showing or hiding an object.
void bindSetActive(engine::Button& button, engine::GameObject& object, bool active);

// Binds a button's click to a step of the scene's own wiring that needs the moment's state (a
// button that logs the plane on show); it runs while `owner` exists.
void bindClickTo(engine::Button& button, engine::Behaviour& owner, std::function<void()> step);

}  // namespace content
