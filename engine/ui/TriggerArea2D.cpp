/*
 * Compares the rects of the registered areas at every fixed step and calls enter and exit hooks on
 * both objects when a pair starts or stops overlapping. Areas register while enabled; Triggers2D
 * holds handles to them and the pairs that touched at the latest step, and the difference between
 * two steps decides which hooks run. An area with a rect transform is measured by its laid-out
 * rect in canvas units, any other by its transform's position and scale.
 */
#include "engine/ui/TriggerArea2D.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace engine {

void TriggerArea2D::inspect(Inspector<TriggerArea2D>& t) {
    t.field("isTrigger", &TriggerArea2D::isTrigger)
        .field("size", &TriggerArea2D::size)
        .field("offset", &TriggerArea2D::offset);
}

namespace {

// An element's rect as the interface lays it out and draws it: its rect transform's layout in
// its parent's rect, its transform's local x and y on top (what tweens move), and, for a scroll
// view's content, the place the view's normalized position gives it. `scroll` is the nearest
// enabled scroll view above the element, with its own rect.
Rect placedRect(const GameObject& go, glm::vec2 canvasSize, const ScrollRect** scroll,
                Rect* viewport) {
    const GameObject* parent = go.parent();
    const RectTransform* rt = go.getComponent<RectTransform>();
    const bool isCanvasRoot = !parent || !parent->getComponent<RectTransform>();
    const ScrollRect* outerScroll = nullptr;
    Rect outerViewport;
    // The recursion also reports the scroll view that governs the parent, which is needed below to
    // place its content.
    const Rect parentRect = isCanvasRoot
                                ? Rect{0, 0, canvasSize.x, canvasSize.y}
                                : placedRect(*parent, canvasSize, &outerScroll, &outerViewport);
    Rect r = parentRect;
    if (rt) {
        const glm::vec3 scale = go.transform().localScale();
        const float minX = parentRect.x + parentRect.width * rt->anchorMin.x;
        const float minY = parentRect.y + parentRect.height * rt->anchorMin.y;
        const float maxX = parentRect.x + parentRect.width * rt->anchorMax.x;
        const float maxY = parentRect.y + parentRect.height * rt->anchorMax.y;
        // The size is scaled before the pivot is applied, so the pivot point stays put: width 100
        // at scale 0.5 with a centred pivot at 300 runs from 275 to 325.
        const float width = ((maxX - minX) + rt->sizeDelta.x) * scale.x;
        const float height = ((maxY - minY) + rt->sizeDelta.y) * scale.y;
        const float pivotX = minX + (maxX - minX) * rt->pivot.x + rt->anchoredPosition.x;
        const float pivotY = minY + (maxY - minY) * rt->pivot.y + rt->anchoredPosition.y;
        r = {pivotX - width * rt->pivot.x, pivotY - height * rt->pivot.y, width, height};
        const glm::vec3 local = go.transform().localPosition();
        r.x += local.x;
        r.y += local.y;
        // Only the content object itself is moved; its descendants follow because they are laid
        // out in the rect returned here. On a scrolling axis this replaces the position computed
        // above.
        if (outerScroll && outerScroll->content.get() == &go) {
            // The range is how far the content exceeds the viewport, or zero if it fits. Content
            // 500 high in a viewport 200 high at y 0 has a range of 300: position 0 aligns the
            // bottoms, position 1 puts y at -300 and aligns the tops.
            const float rangeX = std::max(0.0f, r.width - outerViewport.width);
            const float rangeY = std::max(0.0f, r.height - outerViewport.height);
            const glm::vec2 n = glm::clamp(outerScroll->normalizedPosition, 0.0f, 1.0f);
            if (outerScroll->horizontal) r.x = outerViewport.x - n.x * rangeX;
            if (outerScroll->vertical) r.y = outerViewport.y - n.y * rangeY;
        }
    }
    // A disabled scroll view is passed over, so the elements below it still see the one further
    // out.
    const auto* own = go.getComponent<ScrollRect>();
    if (own && own->isActiveAndEnabled()) {
        *scroll = own;
        *viewport = r;
    } else {
        *scroll = outerScroll;
        *viewport = outerViewport;
    }
    return r;
}

}  // namespace

Rect TriggerArea2D::area() const {
    // The canvas is looked up on the topmost object only; without one there, a 1920 by 1080 area
    // is assumed.
    const GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    if (getComponent<RectTransform>()) {
        const Canvas* canvas = root->getComponent<Canvas>();
        const glm::vec2 canvasSize = canvas ? canvas->referenceResolution : glm::vec2(1920, 1080);
        const ScrollRect* scroll = nullptr;
        Rect viewport;
        Rect r = placedRect(gameObject(), canvasSize, &scroll, &viewport);
        r.x += offset.x;
        r.y += offset.y;
        return r;
    }
    const glm::vec3 p = transform().position();
    const glm::vec3 s = transform().lossyScale();
    // The rect is centred on the position plus offset: size 4 at scale 2 and position 10 covers 6
    // to 14.
    const glm::vec2 extent = size * glm::vec2(s.x, s.y);
    return {p.x + offset.x - extent.x * 0.5f, p.y + offset.y - extent.y * 0.5f, extent.x, extent.y};
}

void TriggerArea2D::onEnable() {
    Triggers2D::of(engine()).add(*this);
}
void TriggerArea2D::onDisable() {
    Triggers2D::of(engine()).remove(*this);
}

Triggers2D& Triggers2D::of(Engine& engine) {
    if (auto* m = engine.module<Triggers2D>()) return *m;
    return static_cast<Triggers2D&>(engine.addModule(std::make_unique<Triggers2D>()));
}

void Triggers2D::add(TriggerArea2D& area) {
    areas_.emplace_back(area);
}

void Triggers2D::remove(TriggerArea2D& area) {
    std::erase_if(areas_, [&](const auto& h) { return !h || h.get() == &area; });
    // Forgetting its pairs means later steps send no exit for a removed area, and one that is
    // added again while overlapping enters anew.
    std::erase_if(touching_, [&](const auto& p) {
        return p.first.get() == &area || p.second.get() == &area || !p.first || !p.second;
    });
}

namespace {
// Strict comparisons, so rects that only share an edge do not overlap: 0 to 10 and 10 to 20 are
// apart.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

template <class Hook>
void tell(TriggerArea2D& self, TriggerArea2D& other, Hook hook, std::string_view name) {
    Engine& e = self.engine();
    for (const auto& c : self.gameObject().components()) {
        Behaviour* b = c.get();
        e.guarded(*b, name, [&] { (b->*hook)(other); });
    }
}
}  // namespace

void Triggers2D::fixedStep(double) {
    // Dead handles go first, because the loops below dereference each entry unchecked.
    std::erase_if(areas_, [](const auto& h) { return !h; });
    std::vector<std::pair<Handle<TriggerArea2D>, Handle<TriggerArea2D>>> now;
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        for (std::size_t j = i + 1; j < areas_.size(); ++j) {
            TriggerArea2D& a = *areas_[i];
            TriggerArea2D& b = *areas_[j];
            if (!a.isTrigger && !b.isTrigger) continue;
            if (overlaps(a.area(), b.area())) now.emplace_back(areas_[i], areas_[j]);
        }
    }
    // Compares pairs in order, which works because each pair is built once, earlier area first,
    // and adding at the end or erasing keeps the relative order of areas_.
    auto contains = [](const auto& list, const auto& pair) {
        return std::any_of(list.begin(), list.end(), [&](const auto& p) {
            return p.first == pair.first && p.second == pair.second;
        });
    };
    // The new state is stored before any hook runs, and the loops walk local copies, so a hook
    // that disables an area can change touching_ without disturbing them.
    const auto before = touching_;
    touching_ = now;
    for (const auto& p : now) {
        if (contains(before, p) || !p.first || !p.second) continue;
        tell(*p.first, *p.second, &Behaviour::onTriggerEnter2D, "onTriggerEnter2D");
        // The first hook may have destroyed either area, so both handles are tested again.
        if (p.first && p.second)
            tell(*p.second, *p.first, &Behaviour::onTriggerEnter2D, "onTriggerEnter2D");
    }
    for (const auto& p : before) {
        if (contains(now, p) || !p.first || !p.second) continue;
        tell(*p.first, *p.second, &Behaviour::onTriggerExit2D, "onTriggerExit2D");
        if (p.first && p.second)
            tell(*p.second, *p.first, &Behaviour::onTriggerExit2D, "onTriggerExit2D");
    }
}

}  // namespace engine
