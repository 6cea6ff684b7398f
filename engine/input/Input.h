#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Named axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel") and
// buttons ("Fire1", ...). The on-screen controls, the keyboard, mouse and gamepad write them;
// game code reads them. A button's press and release are seen for one frame each.
class InputState {
  public:
    float axis(std::string_view name) const;
    void setAxis(std::string_view name, float value);
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    void press(std::string_view name);
    void release(std::string_view name);

    glm::vec2 mousePosition() const { return mousePosition_; }
    void setMousePosition(glm::vec2 p) { mousePosition_ = p; }

    // The frame that is running, or the next one between frames (engine only). A press or
    // release belongs to that frame: getButtonDown is true for all of it.
    void setFrame(std::int64_t frame) { frame_ = frame; }

  private:
    struct ButtonState {
        bool held = false;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    const ButtonState* find(std::string_view name) const;
    std::unordered_map<std::string, float, StringHash, std::equal_to<>> axes_;
    std::unordered_map<std::string, ButtonState, StringHash, std::equal_to<>> buttons_;
    glm::vec2 mousePosition_{0.0f};
    std::int64_t frame_ = 0;
};

// Static access for game code.
struct Input {
    static float getAxis(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    static glm::vec2 mousePosition();
};

}  // namespace engine
