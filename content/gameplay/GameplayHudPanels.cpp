#include <array>

#include "content/Wiring.h"
#include "content/gameplay/GameplayHudParts.h"
#include "content/gameplay/HudStyle.h"
#include "content/menus/SettingsPanel.h"
#include "content/scenes/HomeWay.h"
#include "engine/audio/Audio.h"
#include "engine/render/Components.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdMarkers.h"
#include "game/gameplay/LevelComp.h"
#include "game/gameplay/LevelFail.h"
#include "game/gameplay/LevelTextSound.h"
#include "game/gameplay/timer.h"
#include "game/menus/RewardedVideoButton.h"
#include "game/rewards/CashUpdate.h"
#include "game/rewards/RewardManager.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Above the heads-up display (10) and the cut-scenes' shots (20), under their skip buttons (30).
constexpr int kResultsCanvasOrder = 25;

// A banner across the middle of the screen with its own delayed jingle.
GameObject& banner(engine::Engine& e, GameObject& parent, const char* name, const char* text,
                   glm::vec4 color, const char* jingle) {
    GameObject& go = hud::panel(e, parent, name, kCentre, {0, 180}, {1100, 170}, colors::kGlass);
    hud::image(e, go, "Stripe", {0.5f, 0.0f}, {0, 10}, {1000, 10}, "bar", color).raycastTarget =
        false;
    hud::label(e, go, "Text", kCentre, {0, 8}, {1060, 130}, text, 84, true, color);
    auto& sound = go.addComponent<engine::AudioSource>();
    sound.clip = engine::makeClip(jingle, 2.0f);
    sound.setEnabled(false);
    go.addComponent<game::LevelTextSound>().soundTime = 0.3f;
    go.setActive(false);
    return go;
}

// A modal panel: a dimmed screen `name` holding a centred glass window ("Window") with a title
// bar. Returns the window; the screen is its parent.
GameObject& window(engine::Engine& e, GameObject& parent, const char* name, const char* title,
                   glm::vec2 size, glm::vec4 accent) {
    GameObject& dim = hud::screen(e, parent, name);
    GameObject& win = hud::panel(e, dim, "Window", kCentre, {0, 0}, size, colors::kGlass);
    hud::image(e, win, "TitleBar", {0.5f, 1.0f}, {0, -14}, {size.x - 28, 96}, "bar", accent)
        .raycastTarget = false;
    hud::label(e, win, "Title", {0.5f, 1.0f}, {0, -20}, {size.x - 60, 84}, title, 56, true);
    makeNavigable(dim);
    dim.setActive(false);
    return win;
}

// A reward button: its identifier goes to the scene's reward dispatcher, which pays once the
// rewarded video it asks for has been watched to the end.
engine::Button& rewardButton(engine::Button& button, int id) {
    button.gameObject().addComponent<game::IdSetter>().ID = id;
    auto& video = button.gameObject().addComponent<game::RewardedVideoButton>();
    video.ID = id;
    bindClick(button, video, "ShowRewardedVideo");
    return button;
}

engine::Button& bound(engine::Button& button, engine::Behaviour& target, const char* operation) {
    bindClick(button, target, operation);
    return button;
}

void buildBanners(engine::Engine& e, GameObject& hud, game::gameManager& level) {
    level.Game_Elements.levelCompleteText =
        banner(e, hud, "LevelCompleteBanner", "LEVEL COMPLETE!", colors::kGold, "winSound");
    level.Game_Elements.levelFailedText =
        banner(e, hud, "LevelFailedBanner", "LEVEL FAILED", colors::kStop, "loseSound");
}

void buildPause(engine::Engine& e, GameObject& hud, game::gameManager& level, game::uiManager& ui) {
    constexpr glm::vec2 kSize{720, 760};
    GameObject& win = window(e, hud, "PausePanel", "PAUSED", kSize, colors::kNeutral);
    engine::Button& resume = bound(hud::button(e, win, "ResumeButton", kCentre, {0, 130},
                                               {460, 100}, "RESUME", colors::kGo, "play"),
                                   ui, "ResumeGame");
    makeNavigable(*win.parent(), &resume);  // Esc resumes, as the pause key does
    addShortcut(resume, "Pause");
    bound(hud::button(e, win, "RestartButton", kCentre, {0, 10}, {460, 100}, "RESTART",
                      colors::kNeutral, "arrow_left"),
          ui, "restartLevel");
    bound(hud::button(e, win, "ControlsButton", kCentre, {0, -110}, {460, 100}, "CONTROLS",
                      colors::kNeutral, "joystick"),
          level, "modechange");
    engine::Button& home = hud::button(e, win, "HomeButton", {0.5f, 0.0f}, {0, 40}, {460, 90},
                                       "HOME", colors::kStop, "close");
    bindClick(home, ui, "Pausehomead");
    bindClick(home, ui, "goMenu");
    bindHomeWay(e, home);
    addPauseSettings(e, win);  // the settings, over the pause panel
    // The title keeps clear of the settings' gear at the right of its bar.
    win.findChild("Title")->getComponent<engine::RectTransform>()->sizeDelta.x = kSize.x - 260;
    ui.pausePanel = win.parent();
    level.Game_Elements.PauseMenu = win.parent();
}

// Opened from the pause panel (its CONTROLS button, or the flight's gear button, which pauses
// first), and drawn over it. Choosing resumes the flight; BACK (or Esc) returns to the pause
// panel.
void buildControlChoice(engine::Engine& e, GameObject& hud, game::gameManager& level,
                        game::uiManager& ui) {
    GameObject& win =
        window(e, hud, "ControlChoicePanel", "CHOOSE YOUR CONTROLS", {980, 560}, colors::kNeutral);
    hud::label(e, win, "Hint", kCentre, {0, 110}, {900, 60},
               "Steer with the on-screen joystick or with the arrow buttons.", 30, false,
               colors::kMuted);
    bound(hud::button(e, win, "JoystickButton", kCentre, {-220, -20}, {400, 130}, "JOYSTICK",
                      colors::kNeutral, "joystick"),
          ui, "useJoyStick");
    bound(hud::button(e, win, "ArrowsButton", kCentre, {220, -20}, {400, 130}, "ARROWS",
                      colors::kNeutral, "arrow_up"),
          ui, "useBtns");
    engine::Button& back = bound(hud::button(e, win, "BackButton", {0.5f, 0.0f}, {0, 40}, {300, 90},
                                             "BACK", colors::kNeutral, "arrow_left"),
                                 level, "panelfalse");
    makeNavigable(*win.parent(), &back);
    level.modechangepanel = win.parent();
    ui.modechangepanel = win.parent();
}

// The six figure rows of a result panel, top to bottom, into the controller's fields: the
// level, its reward, the distance (labelled `distanceLabel`), its bonus, the top speed and the
// total in gold.
void resultFigures(engine::Engine& e, GameObject& win, const char* distanceLabel,
                   const std::array<engine::Handle<engine::Text>*, 6>& into) {
    struct Row {
        const char* name;
        const char* label;
        const char* icon;
    };
    const Row rows[] = {
        {"Level", "LEVEL", ""},          {"LevelScore", "LEVEL REWARD", "coin"},
        {"Distance", distanceLabel, ""}, {"DistanceScore", "DISTANCE BONUS", "coin"},
        {"TopSpeed", "TOP SPEED", ""},   {"TotalCoins", "TOTAL COINS", "coin"}};
    for (std::size_t i = 0; i < into.size(); ++i)
        *into[i] = hud::figure(e, win, rows[i].name, -130 - 64 * static_cast<int>(i), rows[i].label,
                               rows[i].icon);
    engine::Text& total = *into.back()->get();
    total.fontSize = 40;
    total.color = colors::kGold;
}

void buildCompletion(engine::Engine& e, GameObject& hud, game::gameManager& level,
                     game::uiManager& ui) {
    GameObject& win = window(e, hud, "CompletePanel", "LEVEL COMPLETE", {760, 1000}, colors::kGo);
    GameObject& panel = *win.parent();
    auto& comp = panel.addComponent<game::LevelComp>();
    ui.CompletePannel = panel;
    level.Game_Elements.LevelComplete = panel;

    resultFigures(e, win, "DISTANCE (KM)",
                  {&level.levelText, &level.levelScoreText, &level.distanceText,
                   &level.distanceScoreText, &level.speedText, &level.totalCoinsText});

    // The reward lines: the level's coins and its gems.
    GameObject& coinLine = hud::panel(e, win, "CoinReward", {0.5f, 1.0f}, {-160, -540}, {300, 80},
                                      colors::kGlassLight);
    hud::image(e, coinLine, "Icon", {0.0f, 0.5f}, {16, 0}, {54, 54}, "coin", colors::kGold)
        .raycastTarget = false;
    level.Game_Elements.levelCompleteReward =
        hud::label(e, coinLine, "Caption", {0.0f, 0.5f}, {84, 0}, {200, 60}, "COINS", 30, true);
    level.Game_Elements.gameCompleteRewardCoinsObj = coinLine;
    // A burst of gold over the coin line once the figures have settled.
    auto& cheer = e.createObject("Celebration", &coinLine).addComponent<engine::ParticleSystem>();
    cheer.look = "sparks";
    cheer.startColor = colors::kGold;
    cheer.looping = false;
    cheer.playOnAwake = false;
    panel.addComponent<game::CoinsAnim>().happyParticle = cheer.gameObject();
    GameObject& gemLine =
        hud::panel(e, win, "GemReward", {0.5f, 1.0f}, {160, -540}, {300, 80}, colors::kGlassLight);
    hud::image(e, gemLine, "Icon", {0.0f, 0.5f}, {16, 0}, {54, 54}, "star",
               {0.5f, 0.85f, 1.0f, 1.0f})
        .raycastTarget = false;
    level.Game_Elements.levelCompleteGem =
        hud::label(e, gemLine, "Value", {0.0f, 0.5f}, {84, 0}, {200, 60}, "0", 36, true);
    level.Game_Elements.gameCompleteRewardGemsObj = gemLine;

    // Doubling the level's coins: the completion's second payment, for a rewarded video
    // watched to the end (reward 1).
    engine::Button& twice =
        rewardButton(hud::button(e, win, "DoubleRewardButton", {0.5f, 1.0f}, {0, -660}, {520, 100},
                                 "2X COINS", colors::kAmber, "coin"),
                     1);
    level.button2x = twice.gameObject();
    level.Game_Elements.doubleRewardBtn = twice.gameObject();

    engine::Button& next = bound(hud::button(e, win, "NextButton", {0.5f, 0.0f}, {170, 140},
                                             {300, 100}, "NEXT", colors::kGo, "play"),
                                 level, "NextBtn");
    engine::Button& retry = bound(hud::button(e, win, "RetryButton", {0.5f, 0.0f}, {-170, 140},
                                              {300, 100}, "RETRY", colors::kNeutral, "arrow_left"),
                                  ui, "restartLevel");
    engine::Button& home = hud::button(e, win, "HomeButton", {0.5f, 0.0f}, {0, 30}, {300, 80},
                                       "HOME", colors::kStop, "close");
    bindClick(home, ui, "Completehomead");
    bindClick(home, ui, "goMenu");
    bindHomeWay(e, home);
    comp.next = next.gameObject();
    comp.retry = retry.gameObject();
    GameObject& hint = hud::image(e, next.gameObject(), "NextHint", {0.5f, 1.0f}, {0, 70}, {70, 70},
                                  "arrow_down", colors::kAmber)
                           .gameObject();
    hint.getComponent<engine::Image>()->raycastTarget = false;
    hint.setActive(false);
    comp.nextTut = hint;

    // The coin count of the double-reward offer: a label and its coin burst (second child).
    GameObject& collect = e.createObject("CoinCollect", &win);
    collect.addComponent<engine::RectTransform>().stretch();
    hud::label(e, collect, "Label", kCentre, {0, 0}, {600, 80}, "+ COINS", 60, true, colors::kGold);
    auto& burst = e.createObject("Burst", &collect).addComponent<engine::ParticleSystem>();
    burst.look = "sparks";
    burst.startColor = colors::kGold;
    burst.looping = false;
    burst.playOnAwake = false;
    collect.setActive(false);
    comp.coinCollect = collect;

    buildMultiplierPanel(e, panel);
}

void buildFailure(engine::Engine& e, GameObject& hud, game::gameManager& level,
                  game::uiManager& ui) {
    GameObject& win = window(e, hud, "FailedPanel", "LEVEL FAILED", {760, 760}, colors::kStop);
    GameObject& panel = *win.parent();
    panel.addComponent<game::LevelFail>();
    ui.FailedPanel = panel;
    level.Game_Elements.LevelFailed = panel;

    resultFigures(e, win, "DISTANCE",
                  {&level.levelFtext, &level.levelScoreFtext, &level.distanceFtext,
                   &level.distanceScoreFtext, &level.speedFtext, &level.totalCoinsFtext});

    bound(hud::button(e, win, "RetryButton", {0.5f, 0.0f}, {-170, 50}, {300, 100}, "RETRY",
                      colors::kGo, "arrow_left"),
          ui, "restartLevel");
    engine::Button& home = hud::button(e, win, "HomeButton", {0.5f, 0.0f}, {170, 50}, {300, 100},
                                       "HOME", colors::kStop, "close");
    bindClick(home, ui, "Failhomead");
    bindClick(home, ui, "goMenu");
    bindHomeWay(e, home);
}

void buildOffers(engine::Engine& e, GameObject& hud, game::gameManager& level,
                 game::uiManager& ui) {
    GameObject& passenger =
        window(e, hud, "PassengerOffer", "PASSENGER PLANE", {900, 480}, colors::kAmber);
    level.levelRemainingReward =
        hud::label(e, passenger, "Message", kCentre, {0, 20}, {820, 120}, "", 40);
    engine::Button& ok = bound(
        hud::button(e, passenger, "OkButton", {0.5f, 0.0f}, {0, 50}, {300, 100}, "OK", colors::kGo),
        level, "Ok");
    makeNavigable(*passenger.parent(), &ok);
    level.Passenger_Plane_Reward = passenger.parent();

    GameObject& craft = window(e, hud, "CraftOffer", "FREE CRAFT", {900, 480}, colors::kAmber);
    hud::label(e, craft, "Message", kCentre, {0, 20}, {820, 120}, "Fly plane 5 for free?", 40);
    // The craft is free for a rewarded video watched to the end (reward 8).
    rewardButton(hud::button(e, craft, "GetButton", {0.5f, 0.0f}, {-170, 50}, {300, 100}, "GET IT",
                             colors::kGo, "check"),
                 8);
    engine::Button& noThanks =
        bound(hud::button(e, craft, "NoThanksButton", {0.5f, 0.0f}, {170, 50}, {300, 100},
                          "NO THANKS", colors::kNeutral),
              level, "No_thanks");
    makeNavigable(*craft.parent(), &noThanks);
    level.craft6_Reward = craft.parent();

    GameObject& reward =
        window(e, hud, "RewardPanel", "TRY A NEW PLANE", {900, 420}, colors::kAmber);
    bound(hud::button(e, reward, "TryPlaneButton", {0.5f, 0.0f}, {0, 50}, {380, 100}, "CONTINUE",
                      colors::kGo, "play"),
          ui, "Try_Plane");
    ui.rewardPannel = reward.parent();

    // The revive countdown of the scene's revive offer.
    GameObject& revive = window(e, hud, "RevivePanel", "REVIVE?", {700, 400}, colors::kNeutral);
    engine::Text& countdown = hud::label(e, revive, "Countdown", kCentre, {0, -30}, {600, 120}, "",
                                         72, true, colors::kAmber);
    countdown.gameObject().addComponent<game::timer>();
    level.revivePannel = revive.parent();
    level.Game_Elements.Timer = countdown.gameObject();
    level.Game_Elements.Timer_txt = countdown;
}

void buildLoadingScreen(engine::Engine& e, GameObject& hud, game::gameManager& level,
                        game::uiManager& ui) {
    GameObject& loading = hud::screen(e, hud, "LoadingScreen", {0.02f, 0.04f, 0.07f, 1.0f});
    hud::image(e, loading, "Spinner", kCentre, {0, 60}, {120, 120}, "ring", colors::kAmber)
        .raycastTarget = false;
    hud::label(e, loading, "Text", kCentre, {0, -60}, {800, 80}, "LOADING...", 56, true);
    // The big banner shows under the spinner while the next level loads.
    loading.addComponent<game::AdmobBigBannerAd>().adPosition =
        static_cast<int>(engine::AdPosition::Bottom);
    loading.setActive(false);
    level.loadingScreen = loading;
    level.Game_Elements.LoadingScreen = loading;
    ui.loadingScreen = loading;
}

}  // namespace

GameObject& buildHudPanels(engine::Engine& e, GameObject& hud, game::gameManager& level,
                           game::uiManager& ui) {
    buildBanners(e, hud, level);
    buildPause(e, hud, level, ui);
    buildControlChoice(e, hud, level, ui);  // over the pause panel, which opens it

    // The level's end on a canvas of its own: the display shrinks away for the closing shots
    // and stays so until the next level, while the completion panel comes up after them (over
    // a shot that stays up, too).
    GameObject& results = makeCanvas(e, "Results", kResultsCanvasOrder);
    buildCompletion(e, results, level, ui);
    buildFailure(e, results, level, ui);
    buildOffers(e, results, level, ui);
    buildLoadingScreen(e, results, level, ui);
    return results;
}

}  // namespace content
