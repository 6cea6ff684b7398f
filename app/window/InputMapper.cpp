/*
 * Translates SDL events into the engine's actions, axes and pointer calls. handle() passes
 * buttons, clicks, touches and text on at once, but merely gathers mouse travel, wheel notches and
 * stick positions; flush() then turns those and the held steering actions into axes, so it belongs
 * after a frame's events. Keys and pad buttons share two tables: holding_ remembers which actions
 * a button pressed, and held_ counts how many buttons hold an action. Text entry follows the
 * focused field, and while it is on, key presses go to the field instead of the bindings.
 */
#include "app/window/InputMapper.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/InputBindings.h"
#include "engine/ui/Pointer.h"

namespace app::window {

namespace {

// Ten pixels of mouse travel between two flushes make an axis value of 1.0.
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kWheelAxisPerNotch = 0.1f;
constexpr float kStickDeadZone = 0.15f;

// The raw range is lopsided: -32768 would come out just below -1, hence the clamp.
float stickValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// Drops small deflections and rescales the rest, so that the output grows from 0 at the edge of
// the zone instead of jumping to 0.15. A push of length 0.5 becomes (0.5 - 0.15) / 0.85, about
// 0.41, in the same direction. Lengths above 1, as in a corner, count as 1. The early return also
// keeps a centred stick from dividing by zero.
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

// Scales window points to drawable pixels and flips y. With a 1280x720 window and a 2560x1440
// drawable, (100, 50) becomes (200, 1340). A window side of zero uses a scale of 1 rather than
// dividing by it.
glm::vec2 InputMapper::toScreen(float x, float y, glm::ivec2 window, glm::ivec2 drawable) const {
    const float sx =
        window.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(window.x) : 1.0f;
    const float sy =
        window.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(window.y) : 1.0f;
    // The engine's screen has its origin at the bottom left.
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

// Gives a finger the lowest free pointer number and keeps it until the finger lifts. Numbers start
// at 1 because the mouse is pointer 0; with 1 and 3 in use, a new finger gets 2.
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

namespace {

// The direction moves repeat while a key is held; NavNext is left out, so holding its key steps
// once.
bool isMove(std::string_view action) {
    return action.starts_with("Nav") && action != "NavNext";
}

}  // namespace

// Counts the buttons holding an action, so that the engine sees one press and one release. With
// two keys on "Climb", the second press and the first release change the count, 1 to 2 and back to
// 1, but not the engine's input. The count stops at 0 if a release comes without a press.
void InputMapper::pressAction(std::string_view action, bool down) {
    auto it = held_.find(action);
    if (it == held_.end()) it = held_.emplace(std::string(action), 0).first;
    const int before = it->second;
    it->second = std::max(0, before + (down ? 1 : -1));
    // Steering actions are also buttons (a lesson waits for "Climb"); flush() makes the axes.
    engine::InputState& input = engine_.input();
    if (before == 0 && it->second > 0) input.press(action);
    if (before > 0 && it->second == 0) input.release(action);
}

void InputMapper::key(int keycode, bool down, bool repeat) {
    const std::string name = SDL_GetKeyName(keycode);
    // SDL returns an empty name for a key it cannot name, and bindings are looked up by name.
    if (name.empty()) return;
    auto& bindings = engine::InputBindings::of(engine_);
    // While the settings panel listens, the key pressed is the binding, not a press; a key
    // let go lets go of what it pressed before (the Enter that started the listening).
    if (bindings.capturing() && down) {
        // A repeat comes from a key that was already down when listening began, so it is not taken
        // as the answer.
        if (!repeat) bindings.heardKey(name);
        return;
    }
    if (repeat) {
        // A held arrow key moves again between buttons at the keyboard's repeat rate.
        auto it = holding_.find(name);
        // A key that is down but not recorded, such as one just captured as a binding, has nothing
        // to repeat.
        if (it == holding_.end()) return;
        for (const std::string& action : it->second)
            if (isMove(action)) {
                // Sent straight to the input rather than through pressAction(): the key is still
                // down, so the count in held_ must not change.
                engine_.input().release(action);
                engine_.input().press(action);
            }
        return;
    }
    if (down) {
        // A second press without a release would raise the counts twice, and a single release
        // would then leave the actions held.
        if (holding_.count(name)) return;
        // The actions are stored as they are bound now, so the release undoes exactly these even
        // if the bindings change while the key is down.
        std::vector<std::string>& actions = holding_[name];
        for (std::string_view action : bindings.actionsForKey(name)) {
            actions.emplace_back(action);
            pressAction(action, true);
        }
    } else {
        auto it = holding_.find(name);
        // Releases with no recorded press end here: the key just captured as a binding, or one
        // pressed while typing.
        if (it == holding_.end()) return;
        for (const std::string& action : it->second) pressAction(action, false);
        holding_.erase(it);
    }
}

// Works as key() does, without repeats. The "pad:" prefix keeps pad names apart from key names in
// holding_, and flush() relies on it to tell the two kinds apart.
void InputMapper::padButton(int button, bool down) {
    const char* raw =
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    if (!raw) return;
    const std::string name = std::string("pad:") + raw;
    auto& bindings = engine::InputBindings::of(engine_);
    if (bindings.capturing() && down) {
        bindings.heardPadButton(raw);
        return;
    }
    if (down) {
        if (holding_.count(name)) return;
        std::vector<std::string>& actions = holding_[name];
        for (std::string_view action : bindings.actionsForPadButton(raw)) {
            actions.emplace_back(action);
            pressAction(action, true);
        }
    } else {
        auto it = holding_.find(name);
        if (it == holding_.end()) return;
        for (const std::string& action : it->second) pressAction(action, false);
        holding_.erase(it);
    }
}

// Turns the left stick into direction moves, using its position before the dead zone is applied.
// The larger component picks the direction, with vertical winning a tie. Held over from time 10.0,
// the stick moves at once, again from 10.45, and then about every 0.15 seconds, as frames allow.
void InputMapper::padStickMoves(double now) {
    // The left stick pushed well over moves between buttons, again and again while held.
    constexpr float kMoveThreshold = 0.6f;
    constexpr double kFirstRepeat = 0.45, kRepeat = 0.15;
    static constexpr const char* kMoves[] = {"NavUp", "NavDown", "NavLeft", "NavRight"};
    // -1 means the stick is not far enough over for a move; otherwise this indexes kMoves.
    int dir = -1;
    if (std::abs(padLeft_.y) >= std::abs(padLeft_.x)) {
        if (padLeft_.y > kMoveThreshold) dir = 0;
        if (padLeft_.y < -kMoveThreshold) dir = 1;
    } else {
        if (padLeft_.x < -kMoveThreshold) dir = 2;
        if (padLeft_.x > kMoveThreshold) dir = 3;
    }
    engine::InputState& input = engine_.input();
    if (dir != stickMove_) {
        // The old direction is let go before the new one is pressed, so a swing from up to right
        // leaves no "NavUp" held.
        if (stickMove_ >= 0) pressAction(kMoves[stickMove_], false);
        stickMove_ = dir;
        if (dir >= 0) {
            pressAction(kMoves[dir], true);
            stickRepeatAt_ = now + kFirstRepeat;
        }
    } else if (dir >= 0 && now >= stickRepeatAt_) {
        // As with key repeats, this bypasses the count in held_, which keeps its one entry for the
        // stick.
        input.release(kMoves[dir]);
        input.press(kMoves[dir]);
        stickRepeatAt_ = now + kRepeat;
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
                // While typing, backspace is the one key whose repeats have an effect.
                if (down && typing_ && e.key.keysym.sym == SDLK_BACKSPACE) pointer.backspace();
                if (down && !typing_) key(e.key.keysym.sym, true, true);
                break;
            }
            // Presses stop here while typing, so a typed letter does not also steer. Releases go
            // on to key(), which ignores those it has no record of.
            if (typing_ && down) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) pointer.backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                    e.key.keysym.sym == SDLK_ESCAPE)
                    pointer.submit();
                break;
            }
            key(e.key.keysym.sym, down, false);
            break;
        }
        case SDL_TEXTINPUT:
            // The characters come from this event and not from key presses, so keyboard layout and
            // composed characters are already dealt with.
            if (typing_) pointer.typeText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a touch, seen as a finger
            // Summed, since several motions may arrive before the next flush(). SDL counts y
            // downwards, so it is negated.
            mouseMoved_ +=
                glm::vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
            input.setMousePosition(toScreen(static_cast<float>(e.motion.x),
                                            static_cast<float>(e.motion.y), window, drawable));
            pointer.move(0, input.mousePosition());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse buttons; without this test one tap would press as
            // both mouse and finger.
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
            // With the flipped direction SDL reports the opposite sign, so both wheel axes are
            // turned back.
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
            // SDL gives finger positions as fractions from 0 to 1 of the window, so they scale by
            // the drawable directly and need no toScreen().
            const glm::vec2 at(e.tfinger.x * static_cast<float>(drawable.x),
                               (1.0f - e.tfinger.y) * static_cast<float>(drawable.y));
            const int id = touchPointer(static_cast<std::int64_t>(e.tfinger.fingerId));
            if (e.type == SDL_FINGERDOWN) pointer.down(id, at);
            if (e.type == SDL_FINGERMOTION) pointer.move(id, at);
            if (e.type == SDL_FINGERUP) {
                pointer.up(id, at);
                // Erased after the pointer has gone up, which frees the number for the next
                // finger.
                fingers_.erase(static_cast<std::int64_t>(e.tfinger.fingerId));
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, but in the removal event it is an instance id, so the
            // pad is stored under its instance id for the removal to find it.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                // An unplugged pad sends no more axis events, so a stick that was pushed over
                // would otherwise stay so.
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
            padButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default:
            break;
    }
}

// Passes a value on when it differs from the last one written here, so devices at rest do not
// overwrite an axis set by other means. The first call for a name goes through even when the value
// is 0.
void InputMapper::setAxis(const char* name, float value) {
    auto it = written_.find(name);
    if (it != written_.end() && it->second == value) return;
    written_[name] = value;
    engine_.input().setAxis(name, value);
}

// Brings text entry in line with the focused field, runs the stick's moves, then writes the axes
// and clears the gathered mouse travel and wheel.
void InputMapper::flush() {
    engine::Pointer& pointer = engine::Pointer::of(engine_);
    const bool wantText = pointer.focusedField() != nullptr;
    if (wantText != typing_) {
        typing_ = wantText;
        if (typing_) {
            SDL_StartTextInput();
            // Keys held before typing let go.
            for (auto it = holding_.begin(); it != holding_.end();) {
                if (it->first.starts_with("pad:")) {
                    // Pad buttons stay held, because typing does not divert their events.
                    ++it;
                    continue;
                }
                // From now on key presses go to the field, so these actions are released here; the
                // later key-up finds no entry and does nothing.
                for (const std::string& action : it->second) pressAction(action, false);
                it = holding_.erase(it);
            }
        } else {
            SDL_StopTextInput();
        }
    }
    // Unscaled time keeps the repeat rate independent of the game's time scale.
    padStickMoves(engine_.clock().unscaledTime());
    const glm::vec2 stick = deadZone(padLeft_);
    const glm::vec2 look = deadZone(padRight_);
    auto heldAction = [this](std::string_view action) {
        auto it = held_.find(action);
        return it != held_.end() && it->second > 0 ? 1.0f : 0.0f;
    };
    // Opposite keys held together cancel to 0.
    const float keysX = heldAction("SteerRight") - heldAction("SteerLeft");
    // Up climbs, and the flight model climbs on a negative "Vertical".
    const float pitchSign = engine::InputBindings::of(engine_).invertPitch() ? 1.0f : -1.0f;
    // With "Climb" held, the stick centred and pitch not inverted, this is 1 and "Vertical"
    // becomes -1. Keys and stick add up, so the sum is clamped below.
    const float up = heldAction("Climb") - heldAction("Dive") + stick.y;
    setAxis("Horizontal", std::clamp(keysX + stick.x, -1.0f, 1.0f));
    setAxis("Vertical", std::clamp(pitchSign * up, -1.0f, 1.0f));
    // Mouse axes are not clamped: 30 pixels to the right give 3.0, and the right stick adds at
    // most 1 to that.
    setAxis("Mouse X", mouseMoved_.x * kMouseAxisPerPixel + look.x);
    setAxis("Mouse Y", mouseMoved_.y * kMouseAxisPerPixel + look.y);
    setAxis("Mouse ScrollWheel", wheel_ * kWheelAxisPerNotch);
    // Cleared so that the next flush() counts new motion alone; with none, the mouse's share of
    // the axes falls back to 0.
    mouseMoved_ = glm::vec2(0.0f);
    wheel_ = 0.0f;
}

}  // namespace app::window
