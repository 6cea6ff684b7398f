#pragma once

// Layout checks shared by the screens' layout tests: what a keyboard and a controller can reach
// must also be there for the mouse, whole and uncovered.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiNavigator.h"

namespace layout_check {

inline bool within(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

inline glm::vec2 middle(const engine::Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The object the mouse hits at the middle of `go`, or null.
inline const engine::GameObject* hitAt(const engine::UiLayout& layout,
                                       const engine::GameObject& go) {
    const int index = layout.indexOf(&go);
    if (index < 0) return nullptr;
    const int hit =
        layout.hit(middle(layout.elements()[static_cast<std::size_t>(index)].canvasBounds()));
    return hit < 0 ? nullptr : layout.elements()[static_cast<std::size_t>(hit)].object;
}

// The widgets checked, with their boxes on the canvas.
struct Reachable {
    std::vector<const engine::GameObject*> widgets;
    std::vector<engine::Rect> boxes;
};

// Every widget the keyboard and a controller can reach as the display stands (the panel on
// top) is whole on the screen, clear of the others, and is what the mouse hits at its middle:
// nothing covers it. A row of a scroll view outside its view is out of sight and out of the
// mouse's reach until the focus scrolls it in, so it is passed over.
inline Reachable checkReachableWidgets(engine::Engine& e, const engine::UiLayout& layout,
                                       glm::vec2 screen) {
    Reachable checked;
    const std::vector<engine::Selectable*> members = engine::UiNavigator::of(e).candidates();
    EXPECT_FALSE(members.empty()) << "nothing can be reached";
    for (engine::Selectable* widget : members) {
        const engine::GameObject& go = widget->gameObject();
        const int index = layout.indexOf(&go);
        if (index < 0) {
            ADD_FAILURE() << go.path() << " is not laid out";
            continue;
        }
        const engine::UiElement& element = layout.elements()[static_cast<std::size_t>(index)];
        const engine::Rect box = element.canvasBounds();
        if (element.clipped && !(box.x >= element.clip.x && box.y >= element.clip.y &&
                                 box.x + box.width <= element.clip.x + element.clip.width &&
                                 box.y + box.height <= element.clip.y + element.clip.height))
            continue;
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.x &&
                    box.y + box.height <= screen.y)
            << go.path() << " leaves the screen";
        const engine::GameObject* hit = hitAt(layout, go);
        if (!hit)
            ADD_FAILURE() << go.path() << " takes no mouse hit";
        else
            EXPECT_TRUE(within(hit, go)) << go.path() << " is covered by " << hit->path();
        for (std::size_t j = 0; j < checked.boxes.size(); ++j)
            EXPECT_FALSE(overlap(box, checked.boxes[j]))
                << go.path() << " overlaps " << checked.widgets[j]->path();
        checked.widgets.push_back(&go);
        checked.boxes.push_back(box);
    }
    return checked;
}

}  // namespace layout_check
