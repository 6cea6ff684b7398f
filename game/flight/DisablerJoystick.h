#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The control set of a race level: when it starts it hides the arrow buttons and the joystick
// and shows the race slider in their place.
class DisablerJoystick : public engine::Script<DisablerJoystick> {
  public:
    static constexpr std::string_view typeName = "DisablerJoystick";
    static void inspect(engine::Inspector<DisablerJoystick>& t);

    engine::Handle<engine::GameObject> Up;  // (scene)
    engine::Handle<engine::GameObject> Down;
    engine::Handle<engine::GameObject> Right;
    engine::Handle<engine::GameObject> Left;
    engine::Handle<engine::GameObject> Joystick;
    engine::Handle<engine::GameObject> RaceSlider;

    void start() override;
};

}  // namespace game
