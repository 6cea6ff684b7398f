#pragma once

#include <string>

struct _SDL_Joystick;

namespace app::window {

// A game controller made of software (SDL's virtual joystick), for scripts and tests: it is
// attached on first use and then seen by the game as any controller plugged in, through the
// same events. Buttons and axes take SDL's controller names: "a", "b", "x", "y", "back",
// "start", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", ...;
// "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger" (−1 to 1; y is positive
// downwards, as controllers report it).
class VirtualGamepad {
  public:
    VirtualGamepad() = default;
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // False, with why, for an unknown name or when SDL cannot attach the controller.
    bool setButton(const std::string& name, bool down, std::string* error);
    bool setAxis(const std::string& name, float value, std::string* error);
    // Plugs the controller in (done by the first change if not before).
    bool attach(std::string* error);

  private:
    _SDL_Joystick* joystick_ = nullptr;
    int deviceIndex_ = -1;
};

}  // namespace app::window
