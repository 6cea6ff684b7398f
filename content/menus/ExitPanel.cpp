/*
 * Asks before leaving the game: yes calls the menu's Exit, while no hides the dialog. The window's
 * close button and Escape are both tied to the no button, so dismissing the dialog in either way
 * means staying.
 */
#include "content/Wiring.h"
#include "content/menus/MenuPanels.h"
#include "content/menus/MenuStyle.h"

namespace content::menus {

using engine::GameObject;

void buildExitPanel(engine::Engine& e, MenuParts& parts) {
    GameObject& win =
        modal(e, *parts.canvas, "ExitPanel", "LEAVE PROPWASH?", {980, 480}, colors::kStop);
    hud::label(e, win, "Message", kCentre, {0, 30}, {800, 100},
               "Your progress is saved. See you in the air!", 36, false, colors::kMuted);
    engine::Button& yes = hud::button(e, win, "YesButton", {0.5f, 0.0f}, {-190, 70}, {320, 100},
                                      "YES", colors::kStop, "check");
    bindClick(yes, *parts.menu, "Exit");
    engine::Button& no = hud::button(e, win, "NoButton", {0.5f, 0.0f}, {190, 70}, {320, 100}, "NO",
                                     colors::kGo, "arrow_left");
    setActiveOnClick(no, *win.parent(), false);
    bindClick(no, *parts.menu, "closeAdButtonSound");
    closesLikeBack(closeButton(e, win), no);
    backOnEscape(win, no);
    // Staying is what the focus offers first.
    win.parent()->getComponent<engine::NavigationScope>()->firstSelected =
        engine::Handle<engine::Selectable>(no);
    // The menu gets the outer object, the same one that no deactivates and that carries the
    // navigation scope.
    parts.menu->exitpanel = *win.parent();
}

}  // namespace content::menus
