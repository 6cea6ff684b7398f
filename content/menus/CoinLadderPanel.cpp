/*
 * Lays out a window of five video offers, from 1000 to 5000 coins, with the current balance and a
 * count of the steps taken. The widgets are made here and handed to two game components,
 * CashUpdate for the balance and RewardCoinButtons for the ladder. The menu button shows the
 * screen; the close button and Escape leave it.
 */
#include <string>

#include "content/Wiring.h"
#include "content/menus/MenuPanels.h"
#include "content/menus/MenuStyle.h"
#include "game/rewards/CashUpdate.h"
#include "game/rewards/RewardCoinButtons.h"

namespace content::menus {

using engine::GameObject;

void buildCoinLadder(engine::Engine& e, MenuParts& parts, engine::Button& menuButton) {
    GameObject& win =
        modal(e, *parts.canvas, "CoinLadder", "FREE COINS", {1500, 620}, colors::kGold);
    // The modal's outer object, not the window itself, is what gets shown and hidden.
    GameObject& screen = *win.parent();
    hud::label(e, win, "Message", {0.5f, 1.0f}, {0, -140}, {1300, 60},
               "Watch a video for each step: the next one opens when the last is taken.", 30, false,
               colors::kMuted);

    // The balance, always current.
    GameObject& cash =
        hud::panel(e, win, "Cash", {0.0f, 0.0f}, {40, 40}, {260, 80}, colors::kGlassLight);
    hud::image(e, cash, "Icon", {0.0f, 0.5f}, {16, 0}, {52, 52}, "coin", colors::kGold)
        .raycastTarget = false;
    engine::Text& balance = hud::label(e, cash, "Value", {1.0f, 0.5f}, {-16, 0}, {170, 60}, "0", 36,
                                       true, colors::kGold);
    balance.alignment = engine::TextAnchor::MiddleRight;
    cash.addComponent<game::CashUpdate>().CashText = balance;

    auto& ladder = screen.addComponent<game::RewardCoinButtons>();
    for (int step = 0; step < 5; ++step) {
        const std::string n = std::to_string(step + 1);
        // Five columns 260 apart, centred on zero: -520, -260, 0, 260, 520. Buttons are 230 wide,
        // which leaves gaps of 30.
        const float x = -520.0f + 260.0f * static_cast<float>(step);
        engine::Button& b = hud::button(e, win, "Step" + n, kCentre, {x, -20}, {230, 150},
                                        std::to_string((step + 1) * 1000), colors::kAmber);
        // The first step offers "1000 coins" and passes 10, the fifth "5000 coins" and passes 14.
        videoOffer(b, std::to_string((step + 1) * 1000) + " coins", 10 + step);
        // A button and a check mark are appended in each pass, so the same index in both lists
        // means the same step.
        ladder.RewardCoinsButtons.emplace_back(b);
        GameObject& check =
            hud::image(e, win, "Check" + n, kCentre, {x, -130}, {56, 56}, "check", colors::kGo)
                .gameObject();
        check.getComponent<engine::Image>()->raycastTarget = false;
        ladder.RewardCheck.emplace_back(check);
    }
    hud::label(e, win, "StepsCaption", {0.5f, 0.0f}, {-60, 50}, {300, 60}, "STEPS TAKEN", 30, true,
               colors::kMuted);
    ladder.RewardCounterText = hud::label(e, win, "Steps", {0.5f, 0.0f}, {130, 50}, {80, 60}, "0",
                                          40, true, colors::kGold);

    engine::Button& close = closeButton(e, win);
    setActiveOnClick(close, screen, false);
    bindClick(close, *parts.menu, "closeAdButtonSound");
    backOnEscape(win, close);
    setActiveOnClick(menuButton, screen, true);
}

}  // namespace content::menus
