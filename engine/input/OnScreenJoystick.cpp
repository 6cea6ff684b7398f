/*
 * Converts pointer positions into a stick vector, and the stick into two axis values. Pointer down
 * and drag both go through dragTo(), which divides by the radius and calls drag(); that applies
 * the limit, dead zone and scales, and write() then publishes the result. release() uses the same
 * write() with zeros, so value_, the input axes and the knob change together.
 */
#include "engine/input/OnScreenJoystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

void OnScreenJoystick::inspect(Inspector<OnScreenJoystick>& t) {
    t.field("horizontalAxis", &OnScreenJoystick::horizontalAxis)
        .field("verticalAxis", &OnScreenJoystick::verticalAxis)
        .field("radius", &OnScreenJoystick::radius)
        .field("deadZone", &OnScreenJoystick::deadZone)
        .field("horizontalScale", &OnScreenJoystick::horizontalScale)
        .field("verticalScale", &OnScreenJoystick::verticalScale)
        .field("knob", &OnScreenJoystick::knob)
        .property("held", &OnScreenJoystick::held)
        .property("horizontal", &OnScreenJoystick::horizontal)
        .property("vertical", &OnScreenJoystick::vertical)
        .op("drag", &OnScreenJoystick::drag)
        .op("release", &OnScreenJoystick::release);
}

void OnScreenJoystick::drag(float x, float y) {
    glm::vec2 stick(x, y);
    const float reach = glm::length(stick);
    if (reach > 1.0f) stick /= reach;
    const float distance = std::min(reach, 1.0f);
    glm::vec2 axes(0.0f);
    // The second test guards the division by distance when deadZone is negative and the stick is
    // centred.
    if (distance > deadZone && distance > 0.0f) {
        // With deadZone 0.1, a distance of 0.55 gives 0.45 / 0.9 = 0.5, and a distance of 1 gives
        // 1.
        const float live = deadZone < 1.0f ? (distance - deadZone) / (1.0f - deadZone) : 0.0f;
        axes = stick / distance * live;
    }
    held_ = true;
    write(stick, {axes.x * horizontalScale, axes.y * verticalScale});
}

void OnScreenJoystick::release() {
    held_ = false;
    write({0.0f, 0.0f}, {0.0f, 0.0f});
}

void OnScreenJoystick::write(glm::vec2 stick, glm::vec2 axes) {
    value_ = axes;
    InputState& input = engine().input();
    input.setAxis(horizontalAxis, axes.x);
    input.setAxis(verticalAxis, axes.y);
    if (GameObject* k = knob.get()) {
        if (auto* rt = k->getComponent<RectTransform>()) {
            // The knob follows the limited stick, not the axes, so it still moves inside the dead
            // zone and ignores the axis scales.
            rt->anchoredPosition = stick * (radius > 0.0f ? radius : travel_);
        }
    }
}

void OnScreenJoystick::dragTo(const PointerEventData& e) {
    // In the stick's own frame, so that a stick drawn scaled (or turned) with its panel reads
    // the same from its rim, and its knob moves under the pointer.
    if (e.toCanvas.degenerate()) return;
    const glm::vec2 centre(e.rect.x + e.rect.width * 0.5f, e.rect.y + e.rect.height * 0.5f);
    const float r = radius > 0.0f ? radius : 0.5f * std::min(e.rect.width, e.rect.height);
    if (!(r > 0.0f)) return;
    // Must be stored before drag(), because write() reads it to place the knob when radius is 0.
    travel_ = r;
    const glm::vec2 stick = (e.toCanvas.applyInverse(e.position) - centre) / r;
    drag(stick.x, stick.y);
}

void OnScreenJoystick::onPointerDown(const PointerEventData& e) {
    dragTo(e);
}

void OnScreenJoystick::onDrag(const PointerEventData& e) {
    dragTo(e);
}

void OnScreenJoystick::onPointerUp(const PointerEventData&) {
    release();
}

void OnScreenJoystick::onDisable() {
    if (held_) release();
}

}  // namespace engine
