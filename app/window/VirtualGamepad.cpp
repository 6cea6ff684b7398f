/*
 * Drives a software joystick by name: a button or axis name is looked up among SDL's controller
 * names, the device is attached if need be, and the new state is stored on it. SDL turns stored
 * state into events when it next updates its joysticks, so a change is heard only once events are
 * polled.
 */
#include "app/window/VirtualGamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace app::window {

VirtualGamepad::~VirtualGamepad() {
    // Closed before it is detached; the index is still −1 if attaching never succeeded.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
}

bool VirtualGamepad::attach(std::string* error) {
    if (joystick_) return true;
    // A scripted window may never have the keyboard focus (offscreen, or under a bare X
    // server); its virtual controller is heard all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Propwash virtual controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        if (error) *error = std::string("cannot attach a virtual controller: ") + SDL_GetError();
        return false;
    }
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) {
        if (error) *error = std::string("cannot open the virtual controller: ") + SDL_GetError();
        // The index is not in deviceIndex_ yet, so the destructor would not undo this attachment.
        // Both members stay unset, and a later call tries again.
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    deviceIndex_ = index;
    return true;
}

bool VirtualGamepad::setButton(const std::string& name, bool down, std::string* error) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) {
        if (error) *error = "'" + name + "' is not a controller button";
        return false;
    }
    // The name is checked first, so a misspelt one plugs nothing in.
    if (!attach(error)) return false;
    if (SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

bool VirtualGamepad::setAxis(const std::string& name, float value, std::string* error) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) {
        if (error) *error = "'" + name + "' is not a controller axis";
        return false;
    }
    // NaN would pass both range comparisons, so it is refused on its own.
    if (!std::isfinite(value) || value < -1.0f || value > 1.0f) {
        if (error) *error = "a controller axis goes from -1 to 1";
        return false;
    }
    if (!attach(error)) return false;
    // Scaling by 32767 keeps both ends symmetric: −1 gives −32767, and 0.5 gives 16383.5, rounded
    // to 16384.
    const auto raw = static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    if (SDL_JoystickSetVirtualAxis(joystick_, axis, raw) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace app::window
