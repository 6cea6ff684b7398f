/*
 * Assembles the main menu: the 3D stage, the canvas with its buttons, and the panels those buttons
 * open. One MainMenu controller sits on the "Menus" object, and most buttons call its operations
 * by name. The builders share the canvas, the controller and the plane through a MenuParts, and
 * each panel's builder is given the button that opens it. The order of the calls matters twice
 * over: later panels are drawn above earlier ones, and some steps need objects that earlier steps
 * made.
 */
#include "content/menus/MenuScene.h"

#include "content/Wiring.h"
#include "content/gameplay/AssetReader.h"
#include "content/menus/BadgeRefresh.h"
#include "content/menus/CoinReadout.h"
#include "content/menus/MenuPanels.h"
#include "content/menus/MenuStage.h"
#include "content/menus/MenuStyle.h"
#include "content/menus/OutwardServices.h"
#include "content/menus/PanelQueue.h"
#include "content/menus/SettingsPanel.h"
#include "content/scenes/LoadingScreens.h"
#include "content/scenes/RemoteConfigObject.h"
#include "content/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/MainMenu.h"
#include "game/state/Scenes.h"

namespace content {

using engine::GameObject;
using namespace menus;

namespace {

// The pages the menu opens, from the asset "Links".
void readLinks(engine::Engine& e, game::MainMenu& menu) {
    AssetReader links("Links", e.assets().json("Links"));
    menu.storePage = links.text("storePage");
    menu.developerPage = links.text("developerPage");
    menu.privacyPolicyPage = links.text("privacyPolicy");
    // The reminder, the share text and the promoted games are the outward services' own.
    (void)links.optionalObject("reminder");
    (void)links.optionalObject("share");
    (void)links.optionalObjects("promotedGames");
    links.finish();
}

// A square button with no text. hud::button places the icon to leave room for a label, so the icon
// is moved to the middle here.
engine::Button& iconButton(engine::Engine& e, GameObject& parent, const std::string& name,
                           glm::vec2 anchor, glm::vec2 at, float side, const std::string& icon,
                           glm::vec4 color) {
    engine::Button& b = hud::button(e, parent, name, anchor, at, {side, side}, "", color, icon);
    if (GameObject* glyph = b.gameObject().findChild("Icon")) {
        auto* rt = glyph->getComponent<engine::RectTransform>();
        rt->anchorAt(kCentre);
        rt->anchoredPosition = {0, 0};
    }
    return b;
}

void buildTopBar(engine::Engine& e, GameObject& menus) {
    // Ends 280 from the right edge to leave room for the two square buttons beside it: exit takes
    // 30 to 130 and settings 150 to 250.
    GameObject& coins = hud::panel(e, menus, "Coins", {1.0f, 1.0f}, {-280, -30}, {320, 100});
    hud::image(e, coins, "Icon", {0.0f, 0.5f}, {24, 0}, {66, 66}, "coin", colors::kGold)
        .raycastTarget = false;
    engine::Text& value = hud::label(e, coins, "Value", {1.0f, 0.5f}, {-24, 0}, {200, 70}, "0", 44,
                                     true, colors::kGold);
    value.alignment = engine::TextAnchor::MiddleRight;
    coins.addComponent<CoinReadout>().text = value;

    hud::label(e, menus, "Title", {0.5f, 1.0f}, {0, -26}, {560, 90}, "PROPWASH", 72, true,
               colors::kText);
    hud::label(e, menus, "Subtitle", {0.5f, 1.0f}, {0, -112}, {560, 40}, "ARCADE FLIGHT", 30, true,
               colors::kAmber);
}

}  // namespace

void buildMenuScene(engine::Engine& e) {
    ensureServices(e);
    addRewardDispatcher(e);
    // The stage comes before the menu because the plane it returns goes to the controller and into
    // `parts`.
    GameObject& display = buildMenuStage(e);
    buildRemoteConfigObject(e);

    GameObject& canvas = makeCanvas(e, "MenuCanvas");
    GameObject& menus = e.createObject("Menus", &canvas);
    menus.addComponent<engine::RectTransform>().stretch();
    auto& menu = menus.addComponent<game::MainMenu>();
    readLinks(e, menu);
    menu.plane = display;
    // `parts` is a local that holds plain pointers, so the panel builders may use it during their
    // call but must not keep its address.
    MenuParts parts{&canvas, &menus, &menu, &display};

    buildTopBar(e, menus);
    engine::Button& settingsButton = iconButton(e, menus, "SettingsButton", {1.0f, 1.0f},
                                                {-150, -30}, 100, "gear", colors::kNeutral);
    engine::Button& exitButton =
        iconButton(e, menus, "ExitButton", {1.0f, 1.0f}, {-30, -30}, 100, "close", colors::kStop);
    bindClick(exitButton, menu, "exitbutton");
    engine::Button& profileButton = iconButton(e, menus, "ProfileButton", {0.0f, 1.0f}, {604, -45},
                                               100, "star", colors::kNeutral);

    // The rewards, bottom left; the calendar last, as it goes for good after its seventh day.
    const glm::vec2 tileSize{240, 210};
    // The four tiles stand 260 apart, their width of 240 and a gap of 20: x is 40, 300, 560 and
    // 820.
    engine::Button& spin = tile(e, menus, "SpinButton", {0.0f, 0.0f}, {40, 40}, tileSize,
                                "LUCKY SPIN", "ring", {0.78f, 0.5f, 0.1f, 1.0f});
    engine::Button& lottery = tile(e, menus, "LotteryButton", {0.0f, 0.0f}, {300, 40}, tileSize,
                                   "LOTTERY", "coin", colors::kGo);
    engine::Button& daily = tile(e, menus, "DailyRewardButton", {0.0f, 0.0f}, {560, 40}, tileSize,
                                 "DAILY REWARD", "star", {0.62f, 0.45f, 0.12f, 1.0f});
    engine::Button& freeCoins = tile(e, menus, "FreeCoinsButton", {0.0f, 0.0f}, {820, 40}, tileSize,
                                     "FREE COINS", "coin", colors::kAmber);

    // The pages, right.
    const char* linkOps[] = {"RateUs", "moreGames", "PrivacyPolicy"};
    const char* linkNames[] = {"RateButton", "MoreGamesButton", "PrivacyButton"};
    const char* linkTexts[] = {"RATE US", "MORE GAMES", "PRIVACY"};
    const char* linkIcons[] = {"star", "play", "lock"};
    // The four arrays are read with one index, so their entries must stay in step: index 1 is
    // "moreGames", "MoreGamesButton", "MORE GAMES" and "play". Each button is 92 lower than the
    // last, its height of 76 and a gap of 16: -160, -252, -344.
    for (int i = 0; i < 3; ++i)
        bindClick(hud::button(e, menus, linkNames[i], {1.0f, 1.0f},
                              {-30, -160 - 92.0f * static_cast<float>(i)}, {300, 76}, linkTexts[i],
                              colors::kNeutral, linkIcons[i]),
                  menu, linkOps[i]);

    buildOutwardServices(e, menus);

    // Play, bottom right, and the first-run pointer at it.
    engine::Button& play = hud::button(e, menus, "PlayButton", {1.0f, 0.0f}, {-40, 40}, {560, 180},
                                       "PLAY", colors::kGo, "play");
    // PLAY gets two actions, this one on the menu and the scene load below. The load passes a
    // number, so the value in game::Scenes has to agree with the scene's build position.
    bindClick(play, menu, "PlayBtn");
    // The level selection opens behind the progress screen, which loads it by its position.
    bindClick(play, buildScreenLoading(e, loadingCanvas(e, "PlayLoading")), "LoadLevel",
              {static_cast<int>(game::Scenes::LevelSelection)});
    GameObject& pointer = e.createObject("PlayPointer", &menus);
    auto& pointerRect = pointer.addComponent<engine::RectTransform>();
    pointerRect.anchorAt({1.0f, 0.0f});
    // Centred over PLAY: that button is 560 wide and ends 40 from the edge, the pointer is 420
    // wide and ends 110 from it, so both centres are 320 in. PLAY's top is at 220, which leaves a
    // gap of 10.
    pointerRect.anchoredPosition = {-110, 230};
    pointerRect.sizeDelta = {420, 170};
    hud::image(e, pointer, "Arrow", {0.5f, 0.0f}, {0, 6}, {80, 80}, "arrow_down", colors::kAmber)
        .raycastTarget = false;
    hud::label(e, pointer, "Text", {0.5f, 1.0f}, {0, -10}, {420, 56}, "READY? TAKE OFF!", 34, true,
               colors::kAmber);
    pulse(pointer, 1.08f, 0.5f);
    menu.startTutorial = pointer;

    // The lottery offer, over the lottery's tile.
    GameObject& offer = hud::panel(e, menus, "LotteryOffer", {0.0f, 0.0f}, {300, 270}, {480, 160},
                                   colors::kGlassLight);
    // Moved 34 to the left of the middle, like the button below, to keep clear of the close
    // button: the text ends at 396 and the close button starts at 410.
    hud::label(e, offer, "Text", {0.5f, 1.0f}, {-34, -18}, {380, 54}, "A ticket is waiting!", 30,
               true, colors::kGold);
    engine::Button& open = hud::button(e, offer, "OpenButton", {0.5f, 0.0f}, {-34, 20}, {260, 68},
                                       "TRY IT", colors::kGo, "coin");
    engine::Button& dismiss =
        iconButton(e, offer, "CloseButton", {1.0f, 1.0f}, {-14, -14}, 56, "close", colors::kStop);
    setActiveOnClick(dismiss, offer, false);
    // Must be set before buildLottery runs. That function reads it to make TRY IT hide the offer,
    // and with no panel set it skips that binding, so the offer would stay up.
    menu.lotteryPanel = offer;

    makeNavigable(menus, &exitButton).firstSelected = engine::Handle<engine::Selectable>(play);

    // The panels, in drawing order: the calendar and the wheel and lottery under the pilot's
    // panels (on a first visit the pilot card comes first), the exit confirmation above all.
    buildDailyReward(e, parts, daily);
    buildSpinWheel(e, parts, spin);
    buildLottery(e, parts, lottery, open);
    buildCoinLadder(e, parts, freeCoins);
    // Unlike the other panels, this one is not given its opening button. It returns its screen and
    // its back button, and both are wired here.
    SettingsPanel settings = buildSettingsPanel(e, canvas);
    setActiveOnClick(settingsButton, *settings.screen, true);
    bindClick(*settings.back, menu, "Settingbackad");
    bindClick(*settings.back, menu, "closeAdButtonSound");
    buildPilotPanels(e, parts, profileButton);
    menus.addComponent<BadgeRefresh>();
    auto& queue = menus.addComponent<PanelQueue>();
    // Both panels are looked up by name and dereferenced at once, so this has to follow
    // buildDailyReward and buildPilotPanels, and the names must match the ones used there.
    queue.first = *canvas.findChild("PilotCard");
    queue.then = *canvas.findChild("DailyReward");
    buildExitPanel(e, parts);
}

}  // namespace content
