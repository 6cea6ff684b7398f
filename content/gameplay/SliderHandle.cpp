/*
 * Moves the object each late update to the point of its parent slider's track that matches the
 * current value.
 */
#include "content/gameplay/SliderHandle.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace content {

void SliderHandle::inspect(engine::Inspector<SliderHandle>&) {}

void SliderHandle::lateUpdate() {
    engine::GameObject* track = gameObject().parent();
    auto* slider = track ? track->getComponent<engine::Slider>() : nullptr;
    auto* trackRect = track ? track->getComponent<engine::RectTransform>() : nullptr;
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    // Without a parent slider and both rects the handle stays where it is.
    if (!slider || !trackRect || !rect) return;
    const float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    // The renderer lays a slider along its longer side.
    const bool vertical = trackRect->sizeDelta.y > trackRect->sizeDelta.x;
    // A value of 0.25 gives (0.25, 0.5) on a horizontal track and (0.5, 0.25) on a vertical one.
    const glm::vec2 at = vertical ? glm::vec2(0.5f, t) : glm::vec2(t, 0.5f);
    rect->anchorMin = rect->anchorMax = at;
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0.0f, 0.0f};
}

}  // namespace content
