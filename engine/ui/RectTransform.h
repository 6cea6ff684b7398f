#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/inspect/TypeInfo.h"

namespace engine {

// Layout of an interface element inside its parent's rect: anchors (fractions of the parent),
// pivot (fraction of its own size), position of the pivot from the anchors, and size beyond
// the anchors' span. Unity-style rect layout, in reference-resolution pixels.
class RectTransform : public Script<RectTransform> {
  public:
    static constexpr std::string_view typeName = "RectTransform";
    static void inspect(Inspector<RectTransform>& t);

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Convenience for builders: anchors and pivot at one point of the parent.
    void anchorAt(glm::vec2 anchor) { anchorMin = anchorMax = pivot = anchor; }
    // Stretches over the whole parent.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
    bool contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// The rect of a rect transform inside its parent's rect, before its own scale: the anchors
// span part of the parent, the size adds to that span, and the pivot sits at the anchors'
// reference point plus the anchored position.
Rect layoutRect(const RectTransform& rt, const Rect& parent);

// The element's rect in canvas units (origin bottom-left of the canvas), composed through its
// parents' rect transforms; an object without one takes its parent's rect. A rect transform's
// scale (its object's local scale) scales it about its pivot, and composes down its children
// as a transform's does: a panel at half size draws its fixed-size children at half size too,
// and one scaled to nothing takes its children with it.
Rect canvasRect(const GameObject& object, glm::vec2 canvasSize);

// The area a canvas lays its interface out in: the whole canvas, less the strips kept along
// its top and bottom edges for what is drawn over the interface (ReservedStrips).
Rect canvasArea(const GameObject& canvasRoot, glm::vec2 canvasSize);

// A new child of `parent` with a rect transform anchored at `anchor` (its pivot there too),
// `position` from it and of `size`: the building block of the engine's own screens.
GameObject& rectBox(Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size);

}  // namespace engine
