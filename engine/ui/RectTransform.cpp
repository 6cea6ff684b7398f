#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::inspect(Inspector<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

Rect canvasRect(const GameObject& object, glm::vec2 canvasSize) {
    const GameObject* parent = object.parent();
    const RectTransform* rt = object.getComponent<RectTransform>();
    const bool isCanvasRoot = !parent || !parent->getComponent<RectTransform>();
    const Rect parentRect =
        isCanvasRoot ? Rect{0, 0, canvasSize.x, canvasSize.y} : canvasRect(*parent, canvasSize);
    if (!rt) return parentRect;
    const float minX = parentRect.x + parentRect.width * rt->anchorMin.x;
    const float minY = parentRect.y + parentRect.height * rt->anchorMin.y;
    const float maxX = parentRect.x + parentRect.width * rt->anchorMax.x;
    const float maxY = parentRect.y + parentRect.height * rt->anchorMax.y;
    const glm::vec3 scale = object.transform().localScale();
    const float width = ((maxX - minX) + rt->sizeDelta.x) * scale.x;
    const float height = ((maxY - minY) + rt->sizeDelta.y) * scale.y;
    // The pivot sits at the anchors' reference point plus the anchored position.
    const float refX = minX + (maxX - minX) * rt->pivot.x;
    const float refY = minY + (maxY - minY) * rt->pivot.y;
    const float pivotX = refX + rt->anchoredPosition.x;
    const float pivotY = refY + rt->anchoredPosition.y;
    return {pivotX - width * rt->pivot.x, pivotY - height * rt->pivot.y, width, height};
}

}  // namespace engine
