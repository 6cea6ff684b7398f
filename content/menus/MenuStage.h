#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Turns its object about the vertical axis, slowly, in real time (it turns while the game is
// paused too). Each time it is enabled it starts again from its first angle, swinging in from
// `introDegrees` before it, so re-showing the display replays its entrance.
class Turntable : public engine::Script<Turntable> {
  public:
    static constexpr std::string_view typeName = "Turntable";
    static void inspect(engine::Inspector<Turntable>& t);

    float startDegrees = 210.0f;
    float degreesPerSecond = 9.0f;
    float introDegrees = 70.0f;  // the extra turn of the entrance
    float introSeconds = 2.5f;

    void onEnable() override;
    void update() override;

  private:
    float time_ = 0.0f;
};

// Turns a propeller or rotor about its own z axis at an idle, in real time.
class IdlePropeller : public engine::Script<IdlePropeller> {
  public:
    static constexpr std::string_view typeName = "IdlePropeller";
    static void inspect(engine::Inspector<IdlePropeller>& t);
    float degreesPerSecond = 720.0f;
    void update() override;
};

// The 3D scene behind the main menu: the plane the player flies (stored "selectedPlayer", in
// the paint of "TextureGameplay") turning on a turntable ("MenuStage") parked at the airport of
// the menu's backdrop, whose looping shots (content/scenes/IntroScenes.h) film it. Returns the
// display ("PlaneDisplay", the menu's `plane`).
engine::GameObject& buildMenuStage(engine::Engine& e);

}  // namespace content
