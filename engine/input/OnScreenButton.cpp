/*
 * Turns a press into writes to the shared input state and undoes them on release, with held_
 * recording whether disabling has anything to undo.
 */
#include "engine/input/OnScreenButton.h"

namespace engine {

void OnScreenButton::inspect(Inspector<OnScreenButton>& t) {
    t.field("buttonName", &OnScreenButton::buttonName)
        .field("axisName", &OnScreenButton::axisName)
        .field("axisValue", &OnScreenButton::axisValue)
        .property("held", &OnScreenButton::held)
        .op("press", &OnScreenButton::press)
        .op("release", &OnScreenButton::release);
}

void OnScreenButton::press() {
    InputState& input = engine().input();
    if (!buttonName.empty()) input.press(buttonName);
    if (!axisName.empty()) input.setAxis(axisName, axisValue);
    held_ = true;
}

void OnScreenButton::release() {
    InputState& input = engine().input();
    if (!buttonName.empty()) input.release(buttonName);
    if (!axisName.empty() && input.axis(axisName) == axisValue) input.setAxis(axisName, 0.0f);
    held_ = false;
}

void OnScreenButton::onDisable() {
    // Without this check, disabling an untouched button would release an input button that another
    // control may be holding.
    if (held_) release();
}

}  // namespace engine
