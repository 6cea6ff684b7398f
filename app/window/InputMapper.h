#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>

#include "engine/core/Engine.h"

union SDL_Event;
struct _SDL_GameController;

namespace app::window {

// Turns the window's input events into the engine's named inputs and the interface pointer:
// - keyboard: arrows and WASD are the stick ("Horizontal", "Vertical"), Space is "Fire1",
//   Esc is "Cancel" (the device's back button);
// - mouse: motion is "Mouse X" and "Mouse Y" (a tenth of the pixels moved this frame), the
//   wheel is "Mouse ScrollWheel" (a tenth a notch); buttons and the wheel also work the
//   interface through the pointer, as do touches;
// - game controllers: the left stick is the stick, the right stick "Mouse X" and "Mouse Y",
//   A is "Fire1", Start is "Pause", Back is "Cancel".
// An axis is written only when what the devices say changes, so that the on-screen controls
// and the automation driver can set the same names in between. While an input field has the
// focus, the keyboard types into it instead.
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
    void key(int keycode, bool down);
    void setAxis(const char* name, float value);
    glm::vec2 toScreen(float x, float y, glm::ivec2 window, glm::ivec2 drawable) const;
    int touchPointer(std::int64_t finger);

    engine::Engine& engine_;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    glm::vec2 mouseMoved_{0.0f};
    float wheel_ = 0.0f;
    glm::vec2 padLeft_{0.0f}, padRight_{0.0f};
    std::map<std::string, float> written_;
    std::map<int, _SDL_GameController*> pads_;
    std::map<std::int64_t, int> fingers_;
    bool typing_ = false;
};

}  // namespace app::window
