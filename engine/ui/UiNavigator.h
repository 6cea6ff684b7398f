#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/NavigationScope.h"

namespace engine {

class UiLayout;

// Works the interface from the keyboard and game controllers (engine module). Once a frame,
// after the fixed steps, it reads these input buttons (written by the window's key and
// controller mapping, or by the automation driver's `press`):
// - "NavUp", "NavDown", "NavLeft", "NavRight": move the focus to the nearest widget that way
//   inside the topmost scope (left and right change a focused slider instead); "NavNext" moves
//   to the next widget in drawing order, round to the first;
// - "Submit": presses the focused button (an input field takes the typing; a slider ignores
//   it); with nothing focused, presses the scope's only widget if it has just one;
// - "Cancel": presses the topmost scope's cancel button;
// - the actions of every enabled KeyShortcut (pressing its button, or moving its slider while
//   held).
// The topmost scope is the enabled NavigationScope drawn last. A widget belongs to the nearest
// scope above it; only widgets that would take a click and that are on screen (laid out, with
// an area, not scrolled entirely out of their view) count. The focus is kept while its widget
// stays such a member of the top scope; otherwise it moves to the scope's remembered, first
// selected or first widget. A focused widget inside a scroll view is scrolled into view.
// The focused widget is drawn highlighted after a key or controller press, until the mouse
// moves again.
class UiNavigator : public EngineModule {
  public:
    static UiNavigator& of(Engine& engine);
    explicit UiNavigator(Engine& engine) : engine_(&engine) {}

    NavigationScope* topScope();
    Selectable* focused();
    // The widgets of the top scope in drawing order.
    std::vector<Selectable*> candidates();

    void focus(Selectable* widget);
    bool move(glm::vec2 direction);  // canvas directions: +x right, +y up
    bool next();
    bool submit();
    bool cancel();

    bool highlightShown() const { return highlight_; }
    void pointerMoved() { highlight_ = false; }

    // The registries of the enabled scopes and shortcuts (kept by the components).
    std::vector<NavigationScope*>& scopes() { return scopes_; }
    std::vector<KeyShortcut*>& shortcuts() { return shortcuts_; }

    void afterFixedSteps() override;

  private:
    const UiLayout& layout();
    NavigationScope* scopeOf(const GameObject& object) const;
    bool onScreen(int element) const;
    // Brings the top scope and the focus up to date (once a frame unless forced).
    void settle(bool force = false);
    // Whether a control takes input, is on screen and belongs to the top scope (or none is up).
    bool reachable(const Selectable& control);
    void slideHeld();
    void step(float amount);

    Engine* engine_;
    std::vector<NavigationScope*> scopes_;
    std::vector<KeyShortcut*> shortcuts_;
    Handle<NavigationScope> top_;
    Handle<Selectable> focused_;
    bool highlight_ = false;
    std::int64_t settledFrame_ = -1;
};

}  // namespace engine
