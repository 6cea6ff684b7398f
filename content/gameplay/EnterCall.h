#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace content {

// A level volume's trigger that runs an operation of a component beside it: the first time the
// plane's collector volume (the collider tagged "checkCollector") enters, it calls `operation`
// (an operation without arguments) of the component named `component` on the same object. It
// is how a level binds an operation the scene would bind to an animation or interface event (an
// activateCube's activateCube1) to the plane's arrival.
class EnterCall : public engine::Script<EnterCall> {
  public:
    static constexpr std::string_view typeName = "EnterCall";
    static void inspect(engine::Inspector<EnterCall>& t);

    std::string component;  // the type name of the component called
    std::string operation;  // its operation without arguments
    bool fired = false;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace content
