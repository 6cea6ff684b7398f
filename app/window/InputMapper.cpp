#include "app/window/InputMapper.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Pointer.h"

namespace app::window {

namespace {

constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kWheelAxisPerNotch = 0.1f;
constexpr float kStickDeadZone = 0.15f;

float stickValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

glm::vec2 deadZone(glm::vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len < kStickDeadZone) return glm::vec2(0.0f);
    return v * ((std::min(len, 1.0f) - kStickDeadZone) / (1.0f - kStickDeadZone) / len);
}

}  // namespace

InputMapper::InputMapper(engine::Engine& engine) : engine_(engine) {}

InputMapper::~InputMapper() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (typing_) SDL_StopTextInput();
}

glm::vec2 InputMapper::toScreen(float x, float y, glm::ivec2 window, glm::ivec2 drawable) const {
    const float sx =
        window.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(window.x) : 1.0f;
    const float sy =
        window.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(window.y) : 1.0f;
    // The engine's screen has its origin at the bottom left.
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

int InputMapper::touchPointer(std::int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, used] : fingers_) taken = taken || used == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

void InputMapper::key(int keycode, bool down) {
    engine::InputState& input = engine_.input();
    switch (keycode) {
        case SDLK_LEFT:
        case SDLK_a:
            left_ = down;
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            right_ = down;
            break;
        case SDLK_UP:
        case SDLK_w:
            up_ = down;
            break;
        case SDLK_DOWN:
        case SDLK_s:
            down_ = down;
            break;
        case SDLK_SPACE:
            down ? input.press("Fire1") : input.release("Fire1");
            break;
        case SDLK_ESCAPE:
            down ? input.press("Cancel") : input.release("Cancel");
            break;
        default:
            break;
    }
}

void InputMapper::handle(const SDL_Event& e, glm::ivec2 window, glm::ivec2 drawable) {
    engine::Pointer& pointer = engine::Pointer::of(engine_);
    engine::InputState& input = engine_.input();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (e.key.repeat) {
                if (down && typing_ && e.key.keysym.sym == SDLK_BACKSPACE) pointer.backspace();
                break;
            }
            if (typing_ && down) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) pointer.backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                    e.key.keysym.sym == SDLK_ESCAPE)
                    pointer.submit();
                break;
            }
            key(e.key.keysym.sym, down);
            break;
        }
        case SDL_TEXTINPUT:
            if (typing_) pointer.typeText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a touch, seen as a finger
            mouseMoved_ +=
                glm::vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
            input.setMousePosition(toScreen(static_cast<float>(e.motion.x),
                                            static_cast<float>(e.motion.y), window, drawable));
            pointer.move(0, input.mousePosition());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const glm::vec2 at = toScreen(static_cast<float>(e.button.x),
                                          static_cast<float>(e.button.y), window, drawable);
            input.setMousePosition(at);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                pointer.down(0, at);
            else
                pointer.up(0, at);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const glm::vec2 notches(static_cast<float>(e.wheel.x) * flip,
                                    static_cast<float>(e.wheel.y) * flip);
            wheel_ += notches.y;
            pointer.scroll(input.mousePosition(), notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::vec2 at(e.tfinger.x * static_cast<float>(drawable.x),
                               (1.0f - e.tfinger.y) * static_cast<float>(drawable.y));
            const int id = touchPointer(static_cast<std::int64_t>(e.tfinger.fingerId));
            if (e.type == SDL_FINGERDOWN) pointer.down(id, at);
            if (e.type == SDL_FINGERMOTION) pointer.move(id, at);
            if (e.type == SDL_FINGERUP) {
                pointer.up(id, at);
                fingers_.erase(static_cast<std::int64_t>(e.tfinger.fingerId));
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                padLeft_ = padRight_ = glm::vec2(0.0f);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const float v = stickValue(e.caxis.value);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    padLeft_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    padLeft_.y = -v;
                    break;  // up is negative
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    padRight_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    padRight_.y = -v;
                    break;
                default:
                    break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const char* name = nullptr;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) name = "Fire1";
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START) name = "Pause";
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) name = "Cancel";
            if (name) down ? input.press(name) : input.release(name);
            break;
        }
        default:
            break;
    }
}

void InputMapper::setAxis(const char* name, float value) {
    auto it = written_.find(name);
    if (it != written_.end() && it->second == value) return;
    written_[name] = value;
    engine_.input().setAxis(name, value);
}

void InputMapper::flush() {
    engine::Pointer& pointer = engine::Pointer::of(engine_);
    const bool wantText = pointer.focusedField() != nullptr;
    if (wantText != typing_) {
        typing_ = wantText;
        if (typing_) {
            SDL_StartTextInput();
            left_ = right_ = up_ = down_ = false;  // keys held before typing let go
        } else {
            SDL_StopTextInput();
        }
    }
    const glm::vec2 stick = deadZone(padLeft_);
    const glm::vec2 look = deadZone(padRight_);
    const float keysX = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    const float keysY = (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f);
    setAxis("Horizontal", std::clamp(keysX + stick.x, -1.0f, 1.0f));
    setAxis("Vertical", std::clamp(keysY + stick.y, -1.0f, 1.0f));
    setAxis("Mouse X", mouseMoved_.x * kMouseAxisPerPixel + look.x);
    setAxis("Mouse Y", mouseMoved_.y * kMouseAxisPerPixel + look.y);
    setAxis("Mouse ScrollWheel", wheel_ * kWheelAxisPerNotch);
    mouseMoved_ = glm::vec2(0.0f);
    wheel_ = 0.0f;
}

}  // namespace app::window
