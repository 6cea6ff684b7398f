/*
 * Keeps axis values and button states by name, and tells presses and releases by comparing stored
 * frame numbers with frame_, so nothing needs clearing when a frame ends. press and release stamp
 * the current frame_, so setFrame must move on for an edge to stop showing.
 */
#include "engine/input/Input.h"

namespace engine {

float InputState::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void InputState::setAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        axes_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

const InputState::ButtonState* InputState::find(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

bool InputState::button(std::string_view name) const {
    const ButtonState* b = find(name);
    return b && b->held;
}

bool InputState::buttonDown(std::string_view name) const {
    const ButtonState* b = find(name);
    return b && b->downFrame == frame_;
}

bool InputState::buttonUp(std::string_view name) const {
    const ButtonState* b = find(name);
    return b && b->upFrame == frame_;
}

void InputState::press(std::string_view name) {
    auto [it, inserted] = buttons_.try_emplace(std::string(name));
    // Only the change from up to held is stamped, so a repeated press of a held button is not a
    // new one. A press and release within one frame leave both stamps, and both are seen.
    if (!it->second.held) it->second.downFrame = frame_;
    it->second.held = true;
}

void InputState::release(std::string_view name) {
    auto [it, inserted] = buttons_.try_emplace(std::string(name));
    if (it->second.held) it->second.upFrame = frame_;
    it->second.held = false;
}

}  // namespace engine
