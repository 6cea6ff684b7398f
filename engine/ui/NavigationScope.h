#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace engine {

// A panel or screen that the keyboard and a game controller work (see UiNavigator): while it is
// the topmost scope on screen, the arrow keys move the focus between its widgets, Enter presses
// the focused one (or the only one), and Back presses `cancelButton`. A scope that is not
// `navigable` (a flight display, where the arrows steer) takes no focus, but still answers
// Back and lets its keyboard shortcuts work.
class NavigationScope : public Script<NavigationScope> {
  public:
    static constexpr std::string_view typeName = "NavigationScope";
    static void inspect(Inspector<NavigationScope>& t);

    Handle<Selectable> firstSelected;  // focused when the scope comes on top; else its first widget
    Handle<Button> cancelButton;       // what Back (Esc, the controller's B) presses
    bool navigable = true;
    // The widget that had the focus when another scope covered this one, focused again when
    // this one is back on top.
    Handle<Selectable> lastFocused;

    void onEnable() override;
    void onDisable() override;
};

// A keyboard or controller shortcut for an on-screen control. On a button, it presses the
// button when the input button `action` goes down ("Pause", "Boost", "Climb", ...). On a slider,
// holding `action` raises it and holding `lowerAction` lowers it, by `sliderSpeed` of its range
// per second of real time (so it works while the game is paused). Either only while the control
// would take the pointer and belongs to the topmost scope (or no scope is on screen at all).
class KeyShortcut : public Script<KeyShortcut> {
  public:
    static constexpr std::string_view typeName = "KeyShortcut";
    static void inspect(Inspector<KeyShortcut>& t);

    std::string action;
    std::string lowerAction;
    float sliderSpeed = 0.5f;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
