#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace content {

// Binds a button's click to an operation of a component, by name, as a scene editor would.
// The operation must exist and take no arguments: a wrong name fails the build of the scene.
void bindClick(engine::Button& button, engine::Behaviour& target, const std::string& operation);

// Makes an object a panel that the keyboard and controllers work: the arrows move between its
// buttons (unless `arrowsMove` is false, as on a flight display where they steer), Enter or A
// presses the focused one, Esc or B presses `back`.
engine::NavigationScope& makeNavigable(engine::GameObject& panel, engine::Button* back = nullptr,
                                       bool arrowsMove = true);
// A key or controller shortcut for an on-screen control: the input button `action` presses a
// button; on a slider, holding `action` raises it and holding `lowerAction` lowers it.
engine::KeyShortcut& addShortcut(engine::Selectable& control, const std::string& action,
                                 const std::string& lowerAction = {});

// Interface building blocks in reference-resolution pixels (1920 x 1080).
engine::GameObject& makeCanvas(engine::Engine& e, const std::string& name, int sortingOrder = 0);
engine::GameObject& makePanel(engine::Engine& e, engine::GameObject& parent,
                              const std::string& name, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, glm::vec4 color);
engine::Text& makeText(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       const std::string& text, int fontSize = 36);
engine::Button& makeButton(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                           const std::string& label, glm::vec4 color);

}  // namespace content
