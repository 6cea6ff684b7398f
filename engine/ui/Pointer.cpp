/*
 * Turns pointer, wheel and typing input into widget actions, using a flat list of the interface's
 * elements. UiLayout walks the canvases and records each active object's rect, its map to canvas
 * units and its clip, parents before children. Pointer searches that list from the back for what
 * lies under a point, climbs the parent indices to whatever handles it, and keeps a Press per
 * pointer id from down() through move() to up(). Indices and element references hold only until
 * the next rebuild, so objects remembered between events are kept as handles. Changes mark the
 * layout dirty.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The smaller ratio wins, so the whole reference area fits and the other axis gets extra room. A
// 1920x1080 reference on a 1280x1024 screen gives scale 0.667 and a canvas of 1920x1536. A size
// that is not positive gives the default scale.
CanvasScale canvasScaleFor(glm::vec2 reference, glm::vec2 screen) {
    CanvasScale s;
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return s;
    s.scale = std::min(screen.x / reference.x, screen.y / reference.y);
    s.size = screen / s.scale;
    return s;
}

// Solves the 2x2 system by determinants. With axes (2,0) and (0,2) and origin (10,0), the point
// (14,6) gives d = (4,6), det = 4 and the result (2,3). A flattened map has no inverse and answers
// with a point far off.
glm::vec2 UiAffine::applyInverse(glm::vec2 p) const {
    const glm::vec2 d = p - origin;
    const float det = x.x * y.y - y.x * x.y;
    if (det == 0.0f) return glm::vec2(-1e9f);
    return {(d.x * y.y - y.x * d.y) / det, (x.x * d.y - d.x * x.y) / det};
}

// The result applies `inner` first and this map second. Axes are directions, so they go through
// the linear part alone; the origin is a point and takes the whole map.
UiAffine UiAffine::then(const UiAffine& inner) const {
    UiAffine out;
    out.x = x * inner.x.x + y * inner.x.y;
    out.y = x * inner.y.x + y * inner.y.y;
    out.origin = apply(inner.origin);
    return out;
}

// An image on the object decides alone: when it is disabled or no target, a widget on the same
// object is not hit through this element either.
bool UiElement::raycastTarget() const {
    if (image) return image->raycastTarget && image->enabled();
    return selectable || listener || scrollRect;
}

// The clip is in canvas units and the rect in the element's own frame, so only the second test
// needs the inverse map.
bool UiElement::contains(glm::vec2 canvasPoint) const {
    if (toCanvas.degenerate()) return false;
    if (clipped && !clip.contains(canvasPoint)) return false;
    return rect.contains(toCanvas.applyInverse(canvasPoint));
}

// All four corners are mapped because a turned rect may have its extremes at any of them: a square
// of side 100 turned by 45 degrees has bounds about 141 wide.
Rect UiElement::canvasBounds() const {
    const glm::vec2 corners[4] = {toCanvas.apply({rect.x, rect.y}),
                                  toCanvas.apply({rect.x + rect.width, rect.y}),
                                  toCanvas.apply({rect.x, rect.y + rect.height}),
                                  toCanvas.apply({rect.x + rect.width, rect.y + rect.height})};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// --- layout ---------------------------------------------------------------------------------

namespace {

// The canvases the interface is made of, in the order a walk of the scene meets them: enabled,
// on active objects, and not inside another enabled canvas (a canvas inside a canvas is one of
// its elements). Read from the engine's list of enabled canvases, not by walking the scene.
void findCanvases(Engine& engine, std::vector<GameObject*>& out) {
    struct Found {
        GameObject* object;
        std::vector<int> place;  // the root's rank, then the child index at each level
    };
    std::vector<Found> found;
    std::vector<const GameObject*> roots;
    for (Canvas* canvas : Canvas::enabledCanvases(engine)) {
        GameObject& go = canvas->gameObject();
        if (!go.activeInHierarchy()) continue;
        bool nested = false;
        for (const GameObject* p = go.parent(); p && !nested; p = p->parent())
            if (const auto* outer = p->getComponent<Canvas>(); outer && outer->enabled())
                nested = true;
        if (nested) continue;
        Found f{&go, {}};
        const GameObject* at = &go;
        for (; at->parent(); at = at->parent()) {
            const auto& siblings = at->parent()->children();
            const auto it = std::find_if(siblings.begin(), siblings.end(),
                                         [at](const auto& c) { return c.get() == at; });
            // Collected from the canvas upwards, so the root's rank goes in last and the reversal
            // puts it first.
            f.place.push_back(static_cast<int>(it - siblings.begin()));
        }
        f.place.push_back(-1);  // the root's rank, filled in below
        std::reverse(f.place.begin(), f.place.end());
        roots.push_back(at);
        found.push_back(std::move(f));
    }
    // A single canvas needs no order, and the pass over the roots is skipped.
    if (found.size() > 1) {
        int rank = 0;
        engine.forEachRoot([&](const GameObject& root) {
            for (std::size_t i = 0; i < roots.size(); ++i)
                if (roots[i] == &root) found[i].place.front() = rank;
            ++rank;
        });
        // Vectors compare element by element and a prefix comes first, so {0,3} precedes {1},
        // which precedes {1,0,2}: the order of a depth-first walk.
        std::sort(found.begin(), found.end(),
                  [](const Found& a, const Found& b) { return a.place < b.place; });
    }
    for (const Found& f : found) out.push_back(f.object);
}

// Rects that do not meet give a zero size, not a negative one: 0 to 100 against 150 to 200 has
// width max(0, 100 - 150) = 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The angle in the plane, in radians, read from where the rotation sends the x axis.
float zAngle(const glm::quat& q) {
    const glm::vec3 x = q * glm::vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

}  // namespace

// Rebuilds the lists from nothing. The elements hold plain pointers into the scene, so they are
// good only while those objects and components live.
void UiLayout::build(Engine& engine, glm::vec2 screen) {
    screen_ = screen;
    canvases_.clear();
    elements_.clear();
    canvasObjects_.clear();
    scrolls_.clear();
    findCanvases(engine, canvasObjects_);
    // Lowest sorting order first; the stable sort keeps scene order among equals.
    std::stable_sort(canvasObjects_.begin(), canvasObjects_.end(),
                     [](const GameObject* a, const GameObject* b) {
                         return a->getComponent<Canvas>()->sortingOrder <
                                b->getComponent<Canvas>()->sortingOrder;
                     });
    for (GameObject* go : canvasObjects_) {
        const Canvas* canvas = go->getComponent<Canvas>();
        UiCanvas c;
        c.canvas = const_cast<Canvas*>(canvas);
        c.scale = canvasScaleFor(canvas->referenceResolution, screen);
        // Pushed before the visit, which reads the canvas scale back from this list.
        canvases_.push_back(c);
        const Rect area = canvasArea(*go, c.scale.size);
        visit(*go, static_cast<int>(canvases_.size() - 1), -1, area, UiAffine{}, nullptr);
    }
}

// Appends the object and then its children, depth first, so a parent's index is lower than those
// of its descendants. `parentRect` and `parentMap` are the frame the object is laid out in; a null
// `clip` means nothing cuts it.
void UiLayout::visit(GameObject& go, int canvas, int parent, const Rect& parentRect,
                     const UiAffine& parentMap, const Rect* clip) {
    if (!go.activeInHierarchy()) return;
    UiElement e;
    e.object = &go;
    e.canvas = canvas;
    e.parent = parent;
    const RectTransform* rt = go.getComponent<RectTransform>();
    e.rect = rt ? layoutRect(*rt, parentRect) : parentRect;
    e.toCanvas = parentMap;
    if (rt) {
        const glm::vec3 local = go.transform().localPosition();
        e.rect.x += local.x;
        e.rect.y += local.y;
        // A scroll view's content is placed by the view's normalized position.
        for (const ScrollFrame& f : scrolls_) {
            // scrolls_ is the stack of views around this object, so the content need not be a
            // direct child of its view.
            if (f.scroll->content.get() != &go) continue;
            // The range is how far the content overflows the view. Content 1000 high in a view of
            // 400 has a range of 600: position 1 puts it 600 below the view's lower edge, so the
            // tops meet, and 0 makes the bottoms meet. Content that fits has range 0 and stays at
            // the lower left.
            const float rangeX = std::max(0.0f, e.rect.width - f.viewport.width);
            const float rangeY = std::max(0.0f, e.rect.height - f.viewport.height);
            const glm::vec2 n = glm::clamp(f.scroll->normalizedPosition, 0.0f, 1.0f);
            if (f.scroll->horizontal) e.rect.x = f.viewport.x - n.x * rangeX;
            if (f.scroll->vertical) e.rect.y = f.viewport.y - n.y * rangeY;
        }
        // Its own scale and z turn about its pivot, inside its parent's map, so that both
        // reach its children as a transform's do.
        const glm::vec3 scale = go.transform().localScale();
        const float angle = zAngle(go.transform().localRotation());
        if (std::abs(angle) > 1e-6f || scale.x != 1.0f || scale.y != 1.0f) {
            const glm::vec2 pivot(e.rect.x + e.rect.width * rt->pivot.x,
                                  e.rect.y + e.rect.height * rt->pivot.y);
            const float c = std::cos(angle), s = std::sin(angle);
            UiAffine own;
            own.x = glm::vec2(c, s) * scale.x;
            own.y = glm::vec2(-s, c) * scale.y;
            // Chosen so that the map leaves the pivot where it is: origin + x * pivot.x + y *
            // pivot.y gives the pivot again.
            own.origin = pivot - own.x * pivot.x - own.y * pivot.y;
            e.toCanvas = parentMap.then(own);
        }
    }
    if (clip) {
        e.clip = *clip;
        e.clipped = true;
    }
    // The first component of each kind wins. A listener counts only while active and enabled, so a
    // disabled one does not hide a later one.
    for (const auto& c : go.components()) {
        Behaviour* b = c.get();
        if (!e.image) e.image = dynamic_cast<Image*>(b);
        if (!e.text) e.text = dynamic_cast<Text*>(b);
        if (!e.selectable) e.selectable = dynamic_cast<Selectable*>(b);
        if (!e.scrollRect) e.scrollRect = dynamic_cast<ScrollRect*>(b);
        if (!e.particles) e.particles = dynamic_cast<UIParticles*>(b);
        if (!e.listener && b->isActiveAndEnabled()) e.listener = dynamic_cast<PointerListener*>(b);
    }
    if (e.selectable) {
        e.inputField = dynamic_cast<InputField*>(e.selectable);
        e.slider = dynamic_cast<Slider*>(e.selectable);
    }
    // A disabled scroll view neither clips its children nor takes drags.
    if (e.scrollRect && !e.scrollRect->isActiveAndEnabled()) e.scrollRect = nullptr;
    const int self = static_cast<int>(elements_.size());
    // The list gets a copy; the code below keeps using the local `e`, since the recursion may
    // reallocate the list.
    elements_.push_back(e);

    Rect childClip{};
    const Rect* nextClip = clip;
    const bool scrolls = e.scrollRect != nullptr;
    if (scrolls) {
        // The clip is an upright box in canvas units, even for a turned view, cut down further by
        // the clips around it. It lives in this call, which outlasts the visits to the children
        // that point to it.
        childClip = e.canvasBounds();
        if (clip) childClip = intersect(childClip, *clip);
        nextClip = &childClip;
        scrolls_.push_back({e.scrollRect, e.rect});
    }
    // As canvasRect() has it, the children of an object without a rect transform are laid out
    // in the whole canvas.
    const CanvasScale& scale = canvases_[static_cast<std::size_t>(canvas)].scale;
    const Rect rect = rt ? e.rect : Rect{0, 0, scale.size.x, scale.size.y};
    const UiAffine map = rt ? e.toCanvas : UiAffine{};
    for (const auto& child : go.children()) visit(*child, canvas, self, rect, map, nextClip);
    // Popped after the children, so that siblings of the view are not taken for its content.
    if (scrolls) scrolls_.pop_back();
}

// An index outside the list returns the point unscaled.
glm::vec2 UiLayout::toCanvas(int canvas, glm::vec2 screenPoint) const {
    if (canvas < 0 || canvas >= static_cast<int>(canvases_.size())) return screenPoint;
    return screenPoint / canvases_[static_cast<std::size_t>(canvas)].scale.scale;
}

// Searched from the back because later elements lie on top: canvases are in sorting order and
// children follow their parents. Elements that are no target let the point through to what is
// below.
int UiLayout::hit(glm::vec2 screenPoint) const {
    for (int i = static_cast<int>(elements_.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements_[static_cast<std::size_t>(i)];
        if (!e.raycastTarget()) continue;
        if (e.contains(toCanvas(e.canvas, screenPoint))) return i;
    }
    return -1;
}

// Gives -1 for an object the last build did not reach, such as an inactive one or one outside the
// canvases.
int UiLayout::indexOf(const GameObject* object) const {
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].object == object) return static_cast<int>(i);
    return -1;
}

// --- the pointer --------------------------------------------------------------------------

Pointer& Pointer::of(Engine& engine) {
    if (auto* m = engine.module<Pointer>()) return *m;
    return static_cast<Pointer&>(engine.addModule(std::make_unique<Pointer>(engine)));
}

void Pointer::setScreenSize(glm::vec2 pixels) {
    if (pixels == screen_) return;
    screen_ = pixels;
    dirty_ = true;
}

void Pointer::rebuild() {
    layout_.build(*engine_, screen_);
    builtFrame_ = engine_->clock().frameCount();
    dirty_ = false;
}

// Reuses the layout within a frame unless something marked it dirty. Handlers of input events call
// rebuild() themselves, to see the scene as it is at that moment.
const UiLayout& Pointer::layout() {
    if (dirty_ || builtFrame_ != engine_->clock().frameCount()) rebuild();
    return layout_;
}

// The reference is good until presses_ grows or shrinks.
Pointer::Press& Pointer::pressFor(int id) {
    for (Press& p : presses_)
        if (p.id == id) return p;
    presses_.push_back(Press{});
    presses_.back().id = id;
    return presses_.back();
}

// The delta is measured from p.screen, so callers must store the new position there only after
// making the event. A listener that is not in the layout gets positions in the first canvas and no
// rect of its own.
PointerEventData Pointer::eventFor(const Press& p, Behaviour& listener, glm::vec2 screen) {
    PointerEventData ev;
    ev.pointerId = p.id;
    ev.screenPosition = screen;
    const int index = layout_.indexOf(&listener.gameObject());
    const int canvas = index >= 0 ? layout_.elements()[static_cast<std::size_t>(index)].canvas : 0;
    ev.position = layout_.toCanvas(canvas, screen);
    ev.pressPosition = layout_.toCanvas(canvas, p.pressScreen);
    ev.delta = ev.position - layout_.toCanvas(canvas, p.screen);
    if (index >= 0) {
        const UiElement& el = layout_.elements()[static_cast<std::size_t>(index)];
        ev.rect = el.rect;
        ev.toCanvas = el.toCanvas;
    }
    return ev;
}

namespace {

// The slider value under a canvas point: along its longer side.
void slideTo(Slider& slider, const UiElement& e, glm::vec2 canvasPoint) {
    // In the slider's own frame, so a turned or scaled slider follows the pointer too. For a rect
    // 200 high starting at y = 50, a point at y = 100 gives t = 0.25, and a range of 0 to 10 gives
    // the value 2.5. The floor of 1e-3 keeps an empty rect from dividing by zero.
    const glm::vec2 p = e.toCanvas.applyInverse(canvasPoint);
    const bool vertical = e.rect.height > e.rect.width;
    const float t = vertical ? (p.y - e.rect.y) / std::max(e.rect.height, 1e-3f)
                             : (p.x - e.rect.x) / std::max(e.rect.width, 1e-3f);
    slider.setValue(slider.minValue +
                    std::clamp(t, 0.0f, 1.0f) * (slider.maxValue - slider.minValue));
}

}  // namespace

// Starts a new press, dropping whatever an earlier one with this id had left, and gives it to at
// most one listener or widget.
void Pointer::down(int id, glm::vec2 screen) {
    rebuild();
    Press& p = pressFor(id);
    p = Press{};
    p.id = id;
    p.held = true;
    p.screen = p.pressScreen = screen;
    if (id == 0) mouse_ = screen;

    const int hitIndex = layout_.hit(screen);
    // The handler: the hit element or its nearest parent that is a widget or a listener.
    const UiElement* handler = nullptr;
    for (int i = hitIndex; i >= 0; i = layout_.elements()[static_cast<std::size_t>(i)].parent) {
        const UiElement& e = layout_.elements()[static_cast<std::size_t>(i)];
        if (e.selectable || e.listener) {
            handler = &e;
            break;
        }
    }
    // The scroll view that would take a drag starting here.
    for (int i = hitIndex; i >= 0; i = layout_.elements()[static_cast<std::size_t>(i)].parent) {
        const UiElement& e = layout_.elements()[static_cast<std::size_t>(i)];
        if (e.scrollRect) {
            p.scroller = Handle<ScrollRect>(e.scrollRect);
            break;
        }
    }
    InputField* field = handler ? handler->inputField : nullptr;
    // A press anywhere but on the field being edited ends the edit, even when it lands on nothing.
    if (focused_ && focused_.get() != field) unfocus();
    if (!handler) return;
    p.handler = Handle<GameObject>(handler->object);
    // A listener goes before a widget on the same object, which then does not see the press.
    if (handler->listener) {
        auto* listenerComponent = dynamic_cast<Behaviour*>(handler->listener);
        p.listener = Handle<Behaviour>(listenerComponent);
        handler->listener->onPointerDown(eventFor(p, *listenerComponent, screen));
        dirty_ = true;
        return;
    }
    if (!handler->selectable->acceptsInput()) return;  // a disabled widget swallows the press
    p.widget = Handle<Selectable>(handler->selectable);
    if (handler->slider) {
        // The slider jumps to the pressed point at once, without waiting for a drag.
        slideTo(*handler->slider, *handler, layout_.toCanvas(handler->canvas, screen));
        dirty_ = true;
    }
}

// With a press held, continues it through its listener, its slider or its scroll view, in that
// order. Without one, only pointer 0 matters, and it updates the hovered widget.
void Pointer::move(int id, glm::vec2 screen) {
    // A repeat of the same position is not reported, so a mouse at rest does not count as moving.
    if (id == 0 && screen != mouse_) {
        if (auto* navigator = engine_->module<UiNavigator>()) navigator->pointerMoved();
    }
    if (id == 0) mouse_ = screen;
    Press* p = nullptr;
    for (Press& q : presses_)
        if (q.id == id && q.held) p = &q;
    if (!p) {
        if (id == 0) {
            const UiLayout& l = layout();
            const int hitIndex = l.hit(screen);
            hovered_ = {};
            for (int i = hitIndex; i >= 0; i = l.elements()[static_cast<std::size_t>(i)].parent) {
                const UiElement& e = l.elements()[static_cast<std::size_t>(i)];
                if (e.selectable) {
                    hovered_ = Handle<Selectable>(e.selectable);
                    break;
                }
            }
        }
        return;
    }
    rebuild();
    // The listener that took the press gets the whole drag, also when the pointer has left its
    // rect.
    if (Behaviour* b = p->listener.get()) {
        if (auto* l = dynamic_cast<PointerListener*>(b)) l->onDrag(eventFor(*p, *b, screen));
        p->screen = screen;
        dirty_ = true;
        return;
    }
    // A slider keeps its drag and never hands it to a scroll view around it.
    if (auto* slider = dynamic_cast<Slider*>(p->widget.get()); slider && !p->scrolling) {
        const int index = layout_.indexOf(&slider->gameObject());
        if (index >= 0) {
            const UiElement& e = layout_.elements()[static_cast<std::size_t>(index)];
            slideTo(*slider, e, layout_.toCanvas(e.canvas, screen));
        }
        p->screen = screen;
        dirty_ = true;
        return;
    }
    dragScroll(*p, screen);
    p->screen = screen;
}

// Turns a held press into scrolling once it has moved kDragThreshold canvas units from where it
// began; until then it may still become a click.
void Pointer::dragScroll(Press& p, glm::vec2 screen) {
    ScrollRect* scroll = p.scroller.get();
    if (!scroll) return;
    const int index = layout_.indexOf(&scroll->gameObject());
    if (index < 0) return;
    const int canvas = layout_.elements()[static_cast<std::size_t>(index)].canvas;
    if (!p.scrolling) {
        const glm::vec2 moved =
            layout_.toCanvas(canvas, screen) - layout_.toCanvas(canvas, p.pressScreen);
        if (glm::length(moved) < kDragThreshold) return;
        // The drag belongs to the scroll view from now on: the press below is let go.
        p.scrolling = true;
        p.widget = {};
        // The first step covers the whole way from the press, so the content does not lag behind
        // by the threshold.
        scrollBy(*scroll, moved);
        return;
    }
    scrollBy(*scroll, layout_.toCanvas(canvas, screen) - layout_.toCanvas(canvas, p.screen));
}

// Moves the content by `delta` canvas units by changing the normalized position. With content 1000
// high in a view of 400 the range is 600, so 60 units up lower the position by 0.1. An axis on
// which the content fits is left alone.
void Pointer::scrollBy(ScrollRect& scroll, glm::vec2 delta) {
    GameObject* content = scroll.content.get();
    const int viewIndex = layout_.indexOf(&scroll.gameObject());
    const int contentIndex = content ? layout_.indexOf(content) : -1;
    if (viewIndex < 0 || contentIndex < 0) return;
    const UiElement& viewElement = layout_.elements()[static_cast<std::size_t>(viewIndex)];
    const Rect& view = viewElement.rect;
    const Rect& body = layout_.elements()[static_cast<std::size_t>(contentIndex)].rect;
    // The ranges are in the view's frame, the drag in canvas units: a scaled view scrolls as
    // far as the pointer moves over it.
    if (viewElement.toCanvas.degenerate()) return;
    // Only the linear part is undone, since a distance has no origin.
    delta = viewElement.toCanvas.inverseLinear(delta);
    const float rangeX = body.width - view.width;
    const float rangeY = body.height - view.height;
    // Dragging the content right shows what lies left of it; up shows what lies below.
    if (scroll.horizontal && rangeX > 0.0f)
        scroll.normalizedPosition.x =
            std::clamp(scroll.normalizedPosition.x - delta.x / rangeX, 0.0f, 1.0f);
    if (scroll.vertical && rangeY > 0.0f)
        scroll.normalizedPosition.y =
            std::clamp(scroll.normalizedPosition.y - delta.y / rangeY, 0.0f, 1.0f);
    dirty_ = true;
}

void Pointer::up(int id, glm::vec2 screen) {
    rebuild();
    if (id == 0) mouse_ = screen;
    for (std::size_t k = 0; k < presses_.size(); ++k) {
        if (presses_[k].id != id) continue;
        // Copied and erased before anything is called, so the press is already over when a
        // listener or button runs.
        Press p = presses_[k];
        presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(k));
        if (!p.held) return;
        if (Behaviour* b = p.listener.get()) {
            if (auto* l = dynamic_cast<PointerListener*>(b))
                l->onPointerUp(eventFor(p, *b, screen));
            dirty_ = true;
            return;
        }
        Selectable* widget = p.widget.get();
        // A press that became a scroll, or whose widget was disabled while held, ends without a
        // click.
        if (!widget || p.scrolling || !widget->acceptsInput()) return;
        // Released over the widget it pressed: the nearest widget above the hit element.
        const int hitIndex = layout_.hit(screen);
        // The climb stops at the first widget or listener, so another one lying over the pressed
        // widget prevents the click.
        bool over = false;
        for (int i = hitIndex; i >= 0; i = layout_.elements()[static_cast<std::size_t>(i)].parent) {
            const UiElement& e = layout_.elements()[static_cast<std::size_t>(i)];
            if (e.selectable || e.listener) {
                over = e.selectable == widget;
                break;
            }
        }
        if (!over) return;
        if (auto* button = dynamic_cast<Button*>(widget)) {
            button->press();
        } else if (auto* field = dynamic_cast<InputField*>(widget)) {
            // Any other field was already left in down(), so its end-of-edit event has been sent
            // by now.
            focused_ = Handle<InputField>(field);
        }
        dirty_ = true;
        return;
    }
}

// The nearest scroll view around the hit element takes the wheel; views further out do not get it,
// even when this one is at its end.
void Pointer::scroll(glm::vec2 screen, glm::vec2 wheel) {
    rebuild();
    for (int i = layout_.hit(screen); i >= 0;
         i = layout_.elements()[static_cast<std::size_t>(i)].parent) {
        const UiElement& e = layout_.elements()[static_cast<std::size_t>(i)];
        if (e.scrollRect) {
            // The wheel moves the view over the content: away from the user shows what is above.
            scrollBy(*e.scrollRect, glm::vec2(wheel.x, -wheel.y) * kWheelStep);
            return;
        }
    }
}

namespace {
std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx), so a two-byte letter counts
    // once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

void Pointer::typeText(std::string_view utf8) {
    InputField* field = focused_.get();
    if (!field || !field->acceptsInput()) return;
    // One character at a time, as the keyboard types them; the limit counts characters.
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = 1;
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length: 0xE2, for one, starts three bytes. A sequence cut off at
        // the end of the input is taken as it is, since substr stops there.
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        const std::string_view ch = utf8.substr(i, len);
        i += len;
        // A limit of 0 or less means none. Once the field is full, the rest of the input is
        // dropped.
        if (field->characterLimit > 0 &&
            utf8Length(field->text()) >= static_cast<std::size_t>(field->characterLimit))
            break;
        const int saved = field->characterLimit;
        field->characterLimit = 0;  // counted above in characters, not bytes
        field->setText(field->text() + std::string(ch));
        field->characterLimit = saved;
    }
}

void Pointer::backspace() {
    InputField* field = focused_.get();
    if (!field || !field->acceptsInput() || field->text().empty()) return;
    std::string t = field->text();
    // Steps back over continuation bytes to the start of the last character. For the bytes 61 C3
    // A9 the cut goes from 2 to 1, which removes both bytes of the letter and leaves 61.
    std::size_t cut = t.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    t.resize(cut);
    field->setText(std::move(t));
}

void Pointer::submit() {
    unfocus();
}

void Pointer::unfocus() {
    if (InputField* field = focused_.get()) {
        // Cleared before the event, so a handler that ends the edit again finds no field and the
        // event is sent once.
        focused_ = {};
        field->onEndEdit.invoke(field->text());
    }
    focused_ = {};
}

// The order sets the precedence: disabled beats pressed, and pressed beats highlighted. Hover, an
// edited field and the navigator's focus all give the same highlight.
WidgetState Pointer::stateOf(const Selectable& widget) const {
    if (!widget.interactable) return WidgetState::Disabled;
    for (const Press& p : presses_)
        if (p.held && p.widget.get() == &widget) return WidgetState::Pressed;
    if (hovered_.get() == &widget || focused_.get() == &widget) return WidgetState::Highlighted;
    if (auto* navigator = engine_->module<UiNavigator>();
        navigator && navigator->highlightShown() && navigator->focused() == &widget)
        return WidgetState::Highlighted;
    return WidgetState::Normal;
}

void Pointer::focusField(InputField& field) {
    // Focusing the same field again must not pass through unfocus(), which would report an end of
    // editing.
    if (focused_.get() == &field || !field.acceptsInput()) return;
    unfocus();
    focused_ = Handle<InputField>(&field);
}

// Scrolls the nearest enclosing scroll view just far enough to show the object, and does nothing
// when it is visible already. The search starts at the parent, so a scroll view is not scrolled
// for its own sake.
void Pointer::scrollIntoView(const GameObject& object) {
    const UiLayout& l = layout();
    const int index = l.indexOf(&object);
    if (index < 0) return;
    for (int i = l.elements()[static_cast<std::size_t>(index)].parent; i >= 0;
         i = l.elements()[static_cast<std::size_t>(i)].parent) {
        const UiElement& view = l.elements()[static_cast<std::size_t>(i)];
        if (!view.scrollRect) continue;
        const UiElement& e = l.elements()[static_cast<std::size_t>(index)];
        const Rect box = e.canvasBounds();
        const Rect port = view.canvasBounds();
        // For an object larger than the view, max() stops at the near edge: a view from 0 to 400
        // and a box from 100 to 600 give max(-100, -200) = -100, so the box's lower edge meets the
        // view's.
        glm::vec2 delta{0.0f};
        // Content moved up shows what lies below the view; moved right, what lies left of it.
        if (box.y < port.y)
            delta.y = port.y - box.y;
        else if (box.y + box.height > port.y + port.height)
            delta.y = std::max(port.y - box.y, port.y + port.height - box.y - box.height);
        if (box.x < port.x)
            delta.x = port.x - box.x;
        else if (box.x + box.width > port.x + port.width)
            delta.x = std::max(port.x - box.x, port.x + port.width - box.x - box.width);
        if (delta != glm::vec2(0.0f)) {
            scrollBy(*view.scrollRect, delta);
            // Replaces the elements that `view` and `e` refer to, so neither may be used after it.
            rebuild();
        }
        return;
    }
}

// A press that hit no widget or listener does not count unless it has become a scroll, whose
// widget has been let go.
bool Pointer::pressing() const {
    for (const Press& p : presses_)
        if (p.held && (p.widget || p.listener || p.scrolling)) return true;
    return false;
}

void Pointer::objectDeactivated(GameObject& object) {
    // A press on an object that leaves is let go without a click.
    for (Press& p : presses_) {
        Behaviour* l = p.listener.get();
        Selectable* w = p.widget.get();
        // Only the object itself is compared, not its parents, so a child that leaves with its
        // parent needs a call of its own.
        if ((l && &l->gameObject() == &object) || (w && &w->gameObject() == &object)) {
            p.widget = {};
            p.listener = {};
        }
    }
    // The edit is dropped without onEndEdit, unlike in unfocus().
    if (focused_ && &focused_->gameObject() == &object) focused_ = {};
    dirty_ = true;
}

}  // namespace engine
