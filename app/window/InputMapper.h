#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

union SDL_Event;
struct _SDL_GameController;

namespace app::window {

// Turns the window's input events into the engine's named inputs and the interface pointer:
// - keys and controller buttons work the actions the player's bindings give them
//   (engine::InputBindings): button actions press the input button of their name ("Pause",
//   "Fire1", "Submit", "NavUp", ...); the steering actions make the stick: "SteerLeft" and
//   "SteerRight" are "Horizontal" −1 and +1, "Climb" and "Dive" are "Vertical" −1 and +1 (the
//   flight model climbs on a negative "Vertical", as the on-screen up arrow sends). A held
//   arrow key repeats its move between buttons as the keyboard repeats;
// - mouse: motion is "Mouse X" and "Mouse Y" (a tenth of the pixels moved this frame), the
//   wheel is "Mouse ScrollWheel" (a tenth a notch); buttons and the wheel also work the
//   interface through the pointer, as do touches;
// - game controllers: the left stick is the stick (pushed up climbs) and moves between
//   buttons when pushed well over (repeating while held); the right stick is "Mouse X" and
//   "Mouse Y".
// With "invert pitch" set, the keys and the controller's stick dive when pushed up, as a
// pilot's stick does. An axis is written only when what the devices say changes, so that the
// on-screen controls and the automation driver can set the same names in between. While an
// input field has the focus, the keyboard types into it instead; while the bindings capture a
// key for the settings panel, the next key or controller button goes there.
class InputMapper {
  public:
    explicit InputMapper(engine::Engine& engine);
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // `window` in the window system's points, `drawable` in pixels (they differ on HiDPI).
    void handle(const SDL_Event& event, glm::ivec2 window, glm::ivec2 drawable);
    // After the frame's events: writes the axes that changed, then starts a new frame's
    // mouse movement and wheel.
    void flush();
    int controllers() const { return static_cast<int>(pads_.size()); }

  private:
    void key(int keycode, bool down, bool repeat);
    void padButton(int button, bool down);
    void pressAction(std::string_view action, bool down);
    void padStickMoves(double now);
    void setAxis(const char* name, float value);
    glm::vec2 toScreen(float x, float y, glm::ivec2 window, glm::ivec2 drawable) const;
    int touchPointer(std::int64_t finger);

    engine::Engine& engine_;
    // What each held key or controller button pressed, so its release lets go of the same
    // actions even if the bindings changed meanwhile; and how many sources hold each action.
    std::map<std::string, std::vector<std::string>> holding_;
    std::map<std::string, int, std::less<>> held_;
    int stickMove_ = -1;  // the move direction the left stick holds, -1 none
    double stickRepeatAt_ = 0.0;
    glm::vec2 mouseMoved_{0.0f};
    float wheel_ = 0.0f;
    glm::vec2 padLeft_{0.0f}, padRight_{0.0f};
    std::map<std::string, float> written_;
    std::map<int, _SDL_GameController*> pads_;
    std::map<std::int64_t, int> fingers_;
    bool typing_ = false;
};

}  // namespace app::window
