/*
 * Turns rect transforms into rects in canvas units by climbing from an element to its canvas root
 * and laying out on the way back down. Each level yields a rect in an unscaled layout frame plus a
 * scale and origin that map this frame to the canvas, so a parent's scale never enters the anchor
 * arithmetic of its children. canvasRect applies the map once, at the end. Nothing is cached: each
 * call reads the current transforms.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/ReservedStrips.h"
#include "engine/ui/Widgets.h"

namespace engine {

void RectTransform::inspect(Inspector<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

Rect layoutRect(const RectTransform& rt, const Rect& parent) {
    const float minX = parent.x + parent.width * rt.anchorMin.x;
    const float minY = parent.y + parent.height * rt.anchorMin.y;
    const float maxX = parent.x + parent.width * rt.anchorMax.x;
    const float maxY = parent.y + parent.height * rt.anchorMax.y;
    // With a parent 200 wide at x 0, anchors 0.25 and 0.75 span 50 to 150; a sizeDelta of -20
    // leaves a width of 80, and a centred pivot at 100 puts the left edge at 60.
    const float width = (maxX - minX) + rt.sizeDelta.x;
    const float height = (maxY - minY) + rt.sizeDelta.y;
    const float pivotX = minX + (maxX - minX) * rt.pivot.x + rt.anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * rt.pivot.y + rt.anchoredPosition.y;
    return {pivotX - width * rt.pivot.x, pivotY - height * rt.pivot.y, width, height};
}

namespace {

// An element's rect in its layout frame, and that frame's map to canvas units
// (canvas = origin + scale * point): its parents' scales composed.
struct Placement {
    Rect rect;
    glm::vec2 scale{1.0f, 1.0f};
    glm::vec2 origin{0.0f, 0.0f};
};

}  // namespace

Rect canvasArea(const GameObject& root, glm::vec2 canvasSize) {
    const Rect whole{0, 0, canvasSize.x, canvasSize.y};
    const ReservedStrips* strips = ReservedStrips::find(root.engine());
    if (!strips || (strips->top() <= 0.0f && strips->bottom() <= 0.0f)) return whole;
    const Canvas* canvas = root.getComponent<Canvas>();
    if (!canvas || canvas->sortingOrder >= ReservedStrips::kFromSortingOrder) return whole;
    const float screenHeight = static_cast<float>(root.engine().device().screenHeight);
    if (screenHeight <= 0.0f) return whole;
    // Strips are in screen pixels: 1080 canvas units on a 2160 pixel screen give 0.5, so a 100
    // pixel strip takes 50 units.
    const float perPixel = canvasSize.y / screenHeight;
    // Capping each strip at half the canvas keeps the remaining height from going negative.
    const float top = std::min(strips->top() * perPixel, canvasSize.y / 2);
    const float bottom = std::min(strips->bottom() * perPixel, canvasSize.y / 2);
    return {0, bottom, canvasSize.x, canvasSize.y - top - bottom};
}

namespace {

Placement place(const GameObject& object, glm::vec2 canvasSize) {
    const GameObject* parent = object.parent();
    const RectTransform* rt = object.getComponent<RectTransform>();
    // A parent without a rect transform ends the climb, and layout starts from the canvas area.
    const bool isCanvasRoot = !parent || !parent->getComponent<RectTransform>();
    const Placement outer =
        isCanvasRoot ? Placement{canvasArea(object, canvasSize)} : place(*parent, canvasSize);
    if (!rt) return outer;
    Placement p;
    p.rect = layoutRect(*rt, outer.rect);
    // Its own scale about its pivot, inside its parent's map.
    const glm::vec3 s3 = object.transform().localScale();
    const glm::vec2 s(s3.x, s3.y);
    const glm::vec2 pivot(p.rect.x + p.rect.width * rt->pivot.x,
                          p.rect.y + p.rect.height * rt->pivot.y);
    p.scale = outer.scale * s;
    // Chosen so that the pivot maps to the same point as before scaling: pivot 100 at scale 0.5
    // adds 50, and 50 + 0.5 * 100 is 100 again.
    p.origin = outer.origin + outer.scale * (pivot - s * pivot);
    return p;
}

}  // namespace

Rect canvasRect(const GameObject& object, glm::vec2 canvasSize) {
    const Placement p = place(object, canvasSize);
    const glm::vec2 a = p.origin + p.scale * glm::vec2(p.rect.x, p.rect.y);
    const glm::vec2 b =
        p.origin + p.scale * glm::vec2(p.rect.x + p.rect.width, p.rect.y + p.rect.height);
    // A negative scale swaps the corners, so the smaller coordinate and the absolute difference
    // are taken.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

GameObject& rectBox(Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size) {
    GameObject& go = e.createObject(name, &parent);
    auto& rt = go.addComponent<RectTransform>();
    rt.anchorAt(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return go;
}

}  // namespace engine
