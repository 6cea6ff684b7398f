/*
 * Turns key and controller presses into focus moves, slider changes and button presses, judged
 * against the layout that Pointer holds. Each frame afterFixedSteps samples the input, brings the
 * top scope and focus up to date through settle, collects the buttons to press, moves the focus,
 * and runs the collected presses last. topScope and candidates decide which widgets count, and the
 * focus methods build on them. Since focused() calls settle, merely asking for the focus can
 * change it.
 */
#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/ui/Pointer.h"

namespace engine {

namespace {

// The screen-pixel box of a laid-out element.
Rect screenBox(const UiLayout& layout, const UiElement& e) {
    // Canvases can have different scales, so boxes are brought to screen pixels before they are
    // compared.
    const float s = layout.canvases()[static_cast<std::size_t>(e.canvas)].scale.scale;
    const Rect box = e.canvasBounds();
    return {box.x * s, box.y * s, box.width * s, box.height * s};
}

glm::vec2 centre(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// kMoves and kDirections share an index, and afterFixedSteps treats 2 and above as sideways, so
// the order of both arrays must stay in step.
constexpr std::string_view kMoves[] = {"NavUp", "NavDown", "NavLeft", "NavRight"};
constexpr glm::vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

}  // namespace

UiNavigator& UiNavigator::of(Engine& engine) {
    if (auto* m = engine.module<UiNavigator>()) return *m;
    return static_cast<UiNavigator&>(engine.addModule(std::make_unique<UiNavigator>(engine)));
}

const UiLayout& UiNavigator::layout() {
    return Pointer::of(*engine_).layout();
}

// The search starts at the object itself, so a scope on the widget's own object wins. Disabled
// scopes are passed over, which hands their widgets to the next enabled scope above.
NavigationScope* UiNavigator::scopeOf(const GameObject& object) const {
    for (const GameObject* g = &object; g; g = g->parent())
        if (NavigationScope* s = g->getComponent<NavigationScope>(); s && s->isActiveAndEnabled())
            return s;
    return nullptr;
}

bool UiNavigator::onScreen(int element) const {
    // Callers pass the result of indexOf straight in, so a negative index counts as not on screen.
    if (element < 0) return false;
    const UiLayout& l = Pointer::of(*engine_).layout();
    const Rect box = screenBox(l, l.elements()[static_cast<std::size_t>(element)]);
    return box.width >= 1.0f && box.height >= 1.0f;
}

NavigationScope* UiNavigator::topScope() {
    const UiLayout& l = layout();
    NavigationScope* top = nullptr;
    int topIndex = -1;
    for (NavigationScope* s : scopes_) {
        const int i = l.indexOf(&s->gameObject());
        // A higher layout index means drawn later, hence on top. Starting from -1 also leaves out
        // scopes that have no element in the layout.
        if (i > topIndex && onScreen(i)) {
            top = s;
            topIndex = i;
        }
    }
    return top;
}

std::vector<Selectable*> UiNavigator::candidates() {
    std::vector<Selectable*> out;
    NavigationScope* top = topScope();
    // A top scope that is not navigable still blocks the ones beneath it: the list is empty
    // instead of coming from a lower scope.
    if (!top || !top->navigable) return out;
    const UiLayout& l = layout();
    for (std::size_t i = 0; i < l.elements().size(); ++i) {
        const UiElement& e = l.elements()[i];
        if (!e.selectable || !e.selectable->acceptsInput()) continue;
        // Membership is by nearest scope, so widgets of an enabled scope nested in the top one are
        // left out.
        if (!onScreen(static_cast<int>(i)) || scopeOf(*e.object) != top) continue;
        out.push_back(e.selectable);
    }
    return out;
}

void UiNavigator::settle(bool force) {
    const std::int64_t frame = engine_->clock().frameCount();
    // Focus queries are frequent, so the work is done once per frame. afterFixedSteps forces it,
    // as scopes may have changed since an earlier call in the same frame.
    if (!force && settledFrame_ == frame) return;
    settledFrame_ = frame;
    NavigationScope* top = topScope();
    if (top != top_.get()) {
        // The old scope's focus must be saved before focused_ is cleared, or returning to that
        // panel could not restore it.
        if (NavigationScope* old = top_.get()) old->lastFocused = focused_;
        top_ = Handle<NavigationScope>(top);
        focused_ = {};
    }
    if (!top || !top->navigable) {
        focused_ = {};
        return;
    }
    const std::vector<Selectable*> members = candidates();
    auto member = [&](Selectable* s) {
        return s && std::find(members.begin(), members.end(), s) != members.end();
    };
    // A focus that is still valid returns before focus() runs, so settling does not scroll the
    // view back to it every frame.
    if (member(focused_.get())) return;
    Selectable* pick = nullptr;
    if (member(top->lastFocused.get()))
        pick = top->lastFocused.get();
    else if (member(top->firstSelected.get()))
        pick = top->firstSelected.get();
    else if (!members.empty())
        pick = members.front();
    // With no members pick is null, which clears the focus.
    focus(pick);
}

Selectable* UiNavigator::focused() {
    settle();
    return focused_.get();
}

// Membership is not checked here; a widget outside the top scope loses the focus at the next
// settle that does its work.
void UiNavigator::focus(Selectable* widget) {
    focused_ = Handle<Selectable>(widget);
    if (widget) Pointer::of(*engine_).scrollIntoView(widget->gameObject());
}

bool UiNavigator::move(glm::vec2 direction) {
    Selectable* from = focused();
    if (!from) return false;
    const UiLayout& l = layout();
    const int fromIndex = l.indexOf(&from->gameObject());
    if (fromIndex < 0) return false;
    const glm::vec2 origin =
        centre(screenBox(l, l.elements()[static_cast<std::size_t>(fromIndex)]));
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : candidates()) {
        if (s == from) continue;
        const int i = l.indexOf(&s->gameObject());
        const glm::vec2 d =
            centre(screenBox(l, l.elements()[static_cast<std::size_t>(i)])) - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        // Widgets behind, level with or less than a pixel ahead of the origin are not in this
        // direction.
        if (along < 1.0f) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Straight ahead wins over a nearer widget far to the side.
        const float score = along + 3.0f * across;
        // Moving right, a widget offset by (100, 60) scores 100 + 180 = 280, so one at (200, 0)
        // with score 200 wins. On a tie the one drawn first stays.
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (!best) return false;
    focus(best);
    return true;
}

bool UiNavigator::next() {
    const std::vector<Selectable*> members = candidates();
    if (members.empty()) return false;
    Selectable* from = focused();
    auto it = std::find(members.begin(), members.end(), from);
    // No focus, or focus on the last member, leads to the first one.
    focus(it == members.end() || std::next(it) == members.end() ? members.front() : *std::next(it));
    return true;
}

void UiNavigator::step(float amount) {
    auto* slider = dynamic_cast<Slider*>(focused());
    if (!slider) return;
    const float range = slider->maxValue - slider->minValue;
    // A slider from 0 to 5 moves by 0.5 per press, or by 1 with whole numbers; setValue stops it
    // at the ends.
    const float stepSize = slider->wholeNumbers ? 1.0f : range / 10.0f;
    slider->setValue(slider->value() + amount * stepSize);
}

namespace {

// Presses a button as a click would, keeping what a listener throws to that listener.
void pressGuarded(Engine& engine, Button& button) {
    engine.guarded(button, "onClick", [&] { button.press(); });
}

}  // namespace

// True means there was a field or button to act on, not that a click ran, since the result of
// Button::press is dropped. A focused slider gives false.
bool UiNavigator::submit() {
    Selectable* s = focused();
    if (!s) return false;
    if (auto* field = dynamic_cast<InputField*>(s)) {
        Pointer::of(*engine_).focusField(*field);
        return true;
    }
    if (auto* button = dynamic_cast<Button*>(s)) {
        pressGuarded(*engine_, *button);
        return true;
    }
    return false;
}

// Asks topScope directly instead of settling, so it works without a focus and in a scope that is
// not navigable.
bool UiNavigator::cancel() {
    NavigationScope* top = topScope();
    Button* back = top ? top->cancelButton.get() : nullptr;
    if (!back || !back->acceptsInput()) return false;
    const int i = layout().indexOf(&back->gameObject());
    if (!onScreen(i)) return false;
    pressGuarded(*engine_, *back);
    return true;
}

bool UiNavigator::reachable(const Selectable& control) {
    if (!control.acceptsInput() || !onScreen(layout().indexOf(&control.gameObject()))) return false;
    NavigationScope* top = topScope();
    return !top || scopeOf(control.gameObject()) == top;
}

void UiNavigator::slideHeld() {
    const InputState& input = engine_->input();
    const float dt = static_cast<float>(engine_->clock().unscaledDeltaTime());
    // Value listeners run inside this loop and may enable or disable shortcuts, which alters
    // shortcuts_; iterating over a copy keeps the loop's iterators valid.
    const std::vector<KeyShortcut*> held = shortcuts_;
    for (KeyShortcut* k : held) {
        if (k->lowerAction.empty()) continue;
        auto* slider = k->getComponent<Slider>();
        if (!slider || !reachable(*slider)) continue;
        // Holding both keys gives 0, so the slider stays put.
        const float way =
            (input.button(k->action) ? 1.0f : 0.0f) - (input.button(k->lowerAction) ? 1.0f : 0.0f);
        if (way == 0.0f) continue;
        const float range = slider->maxValue - slider->minValue;
        engine_->guarded(*slider, "onValueChanged", [&] {
            // sliderSpeed is the share of the range covered per second: on a fractional slider
            // with range 10, speed 0.5 and a 0.02 second frame add 0.1.
            slider->setValue(slider->value() + way * range * k->sliderSpeed * dt);
        });
    }
}

void UiNavigator::afterFixedSteps() {
    const InputState& input = engine_->input();
    int move = -1;
    // One move is made per frame; if several directions go down together, the last in kMoves wins.
    for (int k = 0; k < 4; ++k)
        if (input.buttonDown(kMoves[k])) move = k;
    const bool tab = input.buttonDown("NavNext");
    const bool accept = input.buttonDown("Submit");
    const bool back = input.buttonDown("Cancel");
    bool anyShortcut = false;
    bool anySlide = false;
    for (const KeyShortcut* k : shortcuts_) {
        anyShortcut = anyShortcut || input.buttonDown(k->action);
        // Sliding looks at held keys, while the other actions react only to the frame in which a
        // key goes down.
        anySlide = anySlide || (!k->lowerAction.empty() &&
                                (input.button(k->action) || input.button(k->lowerAction)));
    }
    // Must come before the early return below, because a key held from an earlier frame sets none
    // of the flags tested there.
    if (anySlide) slideHeld();
    if (move < 0 && !tab && !accept && !back && !anyShortcut) return;
    // A shortcut alone does not show the highlight, as it does not use the focus.
    if (move >= 0 || tab || accept || back) highlight_ = true;

    // Everything is judged on the screen as it was when the keys went down, and each button
    // is pressed once, so a press that opens a panel does not reach into that panel.
    settle(true);
    NavigationScope* top = top_.get();
    const UiLayout& l = layout();
    // Handles, not pointers, because a listener of one press may destroy a button waiting later in
    // the list.
    std::vector<Handle<Button>> presses;
    for (KeyShortcut* k : shortcuts_) {
        if (!input.buttonDown(k->action)) continue;
        Button* b = k->getComponent<Button>();
        if (!b || !b->acceptsInput() || !onScreen(l.indexOf(&b->gameObject()))) continue;
        if (top && scopeOf(b->gameObject()) != top) continue;
        // Two shortcuts on the same button in one frame still give one press.
        if (std::find(presses.begin(), presses.end(), b) == presses.end()) presses.emplace_back(b);
    }
    if (move >= 0) {
        // Left and right adjust a focused slider, so up, down or NavNext are the ways to leave it.
        const bool sideways = move >= 2;
        if (sideways && dynamic_cast<Slider*>(focused()))
            step(kDirections[move].x);
        else
            this->move(kDirections[move]);
    }
    if (tab) next();
    // Read after the move and NavNext, so a Submit in the same frame acts on the newly focused
    // widget. A button joins the list; anything else goes through submit at once.
    Button* accepted = accept ? dynamic_cast<Button*>(focused()) : nullptr;
    if (accept && !accepted) submit();
    if (accepted && std::find(presses.begin(), presses.end(), accepted) == presses.end())
        presses.insert(presses.begin(), Handle<Button>(accepted));
    // Inserted in front last, so the cancel button runs before the accepted button, and both
    // before shortcuts, unless a shortcut had already listed them.
    if (back && top && top->cancelButton) {
        Button* b = top->cancelButton.get();
        if (b->acceptsInput() && onScreen(l.indexOf(&b->gameObject())) &&
            std::find(presses.begin(), presses.end(), b) == presses.end())
            presses.insert(presses.begin(), Handle<Button>(b));
    }
    // Button::press checks acceptsInput again, so a button that an earlier press disabled does not
    // click.
    for (const Handle<Button>& h : presses)
        if (Button* b = h.get()) pressGuarded(*engine_, *b);
}

}  // namespace engine
