/*
 * Builds the mission selection screen: a page with two mode cards, one level grid per mode, and an
 * objective panel whose Play button starts the timed loading screen. The builders store widget
 * handles in the LevelSelection component and bind presses back to it by method name; mode numbers
 * run from 1 and level indices from 0. Both grids share one objective panel and one pointer, which
 * sit on the canvas and are tied to the grids through PageDock. Order matters: the loading screen
 * must exist before the panel that starts it, and the grids before their docks.
 */
#include "content/menus/LevelSelectionScene.h"

#include <fmt/format.h>
#include <algorithm>

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/menus/LevelPreviews.h"
#include "content/menus/MenuWiring.h"
#include "content/menus/PageDock.h"
#include "content/menus/SelectionStyle.h"
#include "content/scenes/LoadingScreens.h"
#include "content/services/Services.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "game/ads/AdMarkers.h"
#include "game/gameplay/LevelNOw.h"
#include "game/gameplay/ModeProgress.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/RewardedVideoButton.h"
#include "game/rewards/RewardManager.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;
using namespace selection;

namespace {

// Every grid has room for the whole campaign; the levels beyond what the tables hold stay
// locked until they are added there.
constexpr int kGridLevels = 16;
constexpr int kColumns = 8;
// Set against the spacing below, this size leaves gaps of 18 across and 20 down.
constexpr glm::vec2 kLevelButtonSize{196, 180};
constexpr glm::vec2 kLevelSpacing{214, 200};
constexpr float kTopRowY = 160.0f;

// Centres each row on x = 0 by subtracting half the span of the columns. Index 0 gives (0 - 3.5) *
// 214 = -749 at y 160, index 7 gives 749, and index 9 lands in column 1 of row 1 at (-535, -40).
glm::vec2 levelButtonPosition(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kLevelSpacing.x,
            kTopRowY - static_cast<float>(row) * kLevelSpacing.y};
}

// The texts of one mode: card and grid are object names, the other three are shown to the player.
struct ModeLook {
    const char* card;
    const char* name;
    const char* about;
    const char* grid;
    const char* gridTitle;
};

// Entry 0 is mode 1 and entry 1 is mode 2, hence the m + 1 and mode - 1 further down.
const ModeLook kModes[2] = {
    {"TechnicalMode", "TECHNICAL",
     "Story missions: deliveries, storms, engine fires and restricted airspace across four lands.",
     "ModeOneLevels", "TECHNICAL MISSIONS"},
    {"RescueMode", "RESCUE",
     "Checkpoint runs: fly the rings against the clock and bring stranded people home.",
     "ModeTwoLevels", "RESCUE MISSIONS"},
};

// One level button: its number (child 0), highlight (1), name (2) and lock badge (3).
engine::Button& levelButton(engine::Engine& e, GameObject& grid, int index,
                            const std::string& name) {
    // The child numbers above follow creation order, so a new child belongs at the end; placed
    // earlier, it would shift them.
    engine::Button& b =
        hud::button(e, grid, fmt::format("Level{}", index + 1), kCentre, levelButtonPosition(index),
                    kLevelButtonSize, std::to_string(index + 1), colors::kNeutral);
    auto* number = b.gameObject().child(0).getComponent<engine::Text>();
    number->fontSize = 72;
    number->gameObject().getComponent<engine::RectTransform>()->anchoredPosition = {0, 22};
    GameObject& highlight = hud::image(e, b.gameObject(), "Highlight", kBottom, {0, 0},
                                       {kLevelButtonSize.x, 12}, "bar", colors::kAmber)
                                .gameObject();
    highlight.getComponent<engine::Image>()->raycastTarget = false;
    highlight.setActive(false);
    hud::label(e, b.gameObject(), "Name", kBottom, {0, 16}, {kLevelButtonSize.x - 16, 46}, name, 24,
               false, colors::kMuted);
    // The lock is an opaque plate reaching 3 units past the button on each side, created last so
    // that it covers number and name. That is why it repeats the level number in its own caption.
    // It is left active, so a button starts out locked.
    GameObject& lock =
        hud::image(e, b.gameObject(), "Lock", kCentre, {0, 0}, kLevelButtonSize + glm::vec2(6.0f),
                   "panel", {0.04f, 0.07f, 0.12f, 1.0f})
            .gameObject();
    lock.getComponent<engine::Image>()->raycastTarget = false;
    hud::image(e, lock, "Padlock", kCentre, {0, 48}, {58, 58}, "lock", colors::kMuted)
        .raycastTarget = false;
    hud::label(e, lock, "Caption", kBottom, {0, 12}, {kLevelButtonSize.x - 16, 40},
               fmt::format("LEVEL {}", index + 1), 24, true, colors::kMuted);
    return b;
}

// The mode's progress read-out in the grid's top-right corner.
void progressReadout(engine::Engine& e, GameObject& grid) {
    GameObject& box = hud::panel(e, grid, "Progress", kTopRight, {-40, -36}, {460, 90});
    auto& progress = box.addComponent<game::ModeProgress>();
    hud::image(e, box, "Track", {0.0f, 0.5f}, {24, -14}, {300, 18}, "bar",
               {1.0f, 1.0f, 1.0f, 0.12f})
        .raycastTarget = false;
    // The bar lies exactly over the track and is revealed by its fill: 0 shows nothing, and 0.5
    // would show half of the 300 units.
    engine::Image& bar =
        hud::image(e, box, "Bar", {0.0f, 0.5f}, {24, -14}, {300, 18}, "bar", colors::kGo);
    bar.raycastTarget = false;
    bar.imageType = engine::ImageType::Filled;
    bar.fillAmount = 0.0f;
    progress.modeProgress = bar;
    engine::Text& caption = hud::label(e, box, "Caption", {0.0f, 0.5f}, {24, 18}, {300, 34},
                                       "MODE PROGRESS", 24, true, colors::kMuted);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& percent =
        hud::label(e, box, "Percent", {1.0f, 0.5f}, {-20, 0}, {116, 60}, "0%", 40, true);
    percent.alignment = engine::TextAnchor::MiddleRight;
    progress.ModeProgressText = percent;
    GameObject& complete = hud::label(e, box, "Complete", kBottom, {0, -40}, {440, 34},
                                      "EVERY LEVEL OPEN!", 26, true, colors::kGold)
                               .gameObject();
    complete.setActive(false);
    progress.completeText = complete;
    GameObject& mark = hud::image(e, box, "CompletedMark", {0.0f, 0.5f}, {-52, 0}, {56, 56},
                                  "check", colors::kGold)
                           .gameObject();
    mark.setActive(false);
    progress.completedMark = mark;
}

// Builds the page the screen opens on, so unlike the grids it is left active. The cards fill
// modesGlow and Modes in step: index m is the same card in both.
void modePage(engine::Engine& e, GameObject& canvas, game::LevelSelection& screen) {
    GameObject& modes = page(e, canvas, "ModeSelection");
    screen.ModeSelection = modes;
    screenTitle(e, modes, "CHOOSE YOUR MISSION");
    engine::Button& back = backButton(e, modes);
    bindClick(back, screen, "Modebackad");
    bindClick(back, screen, "backbtn");
    bindClickTo(back, screen, [] { engine::SceneManager::loadScene("menu"); });

    engine::Button* first = nullptr;
    for (int m = 0; m < 2; ++m) {
        const ModeLook& look = kModes[m];
        engine::Button& card =
            hud::button(e, modes, look.card, kCentre, {m == 0 ? -380.0f : 380.0f, 40}, {640, 480},
                        look.name, m == 0 ? colors::kNeutral : glm::vec4{0.2f, 0.42f, 0.4f, 1.0f});
        auto* name = card.gameObject().child(0).getComponent<engine::Text>();
        name->fontSize = 72;
        name->gameObject().getComponent<engine::RectTransform>()->anchoredPosition = {0, 120};
        hud::image(e, card.gameObject(), "Emblem", kCentre, {0, 0}, {120, 120},
                   m == 0 ? "gear" : "heart", colors::kText)
            .raycastTarget = false;
        hud::label(e, card.gameObject(), "About", kBottom, {0, 40}, {560, 130}, look.about, 30,
                   false, colors::kText);
        GameObject& glow = hud::image(e, card.gameObject(), "Glow", kBottom, {0, 0}, {640, 14},
                                      "bar", colors::kAmber)
                               .gameObject();
        glow.getComponent<engine::Image>()->raycastTarget = false;
        GameObject& selected = hud::image(e, card.gameObject(), "Selected", kTopRight, {-20, -20},
                                          {72, 72}, "check", colors::kAmber)
                                   .gameObject();
        selected.getComponent<engine::Image>()->raycastTarget = false;
        // Remembered as the starting selection; the loop runs twice, so first is set by the time
        // it is dereferenced.
        if (!first) first = &card;
        screen.modesGlow.emplace_back(glow);
        screen.Modes.emplace_back(selected);
        bindClickWith(card, screen, "playMode", {m + 1});
        // Bound after playMode so that the pressed card's own mark and glow are switched on last,
        // whatever playMode does with the marks.
        bindSetActive(card, selected, true);
        bindSetActive(card, glow, true);
        bindClickTo(card, screen, [m] {
            if (game::events_manager* events = game::events_manager::instance.get()) {
                if (m == 0)
                    events->Mode_selecion_T();
                else
                    events->Mode_selecion_R();
            }
        });
    }
    bindClick(hud::button(e, modes, "NextButton", kBottom, {0, 70}, {460, 110}, "NEXT", colors::kGo,
                          "play"),
              screen, "NextLevel");
    bindClick(hud::button(e, modes, "HangarButton", kBottomLeft, {40, 70}, {360, 110}, "HANGAR",
                          colors::kNeutral, "gear"),
              screen, "ModetoCharacter");
    makeNavigable(modes, &back).firstSelected = engine::Handle<engine::Selectable>(*first);
}

// Builds the grid for mode 1 or 2; other values would index outside kModes. Buttons, titles and
// objectives are appended together, one of each per slot, so slot i means the same level in the
// three lists.
GameObject& levelGrid(engine::Engine& e, GameObject& canvas, game::LevelSelection& screen, int mode,
                      const std::vector<LevelPreview>& levels) {
    const ModeLook& look = kModes[mode - 1];
    GameObject& grid = page(e, canvas, look.grid);
    screenTitle(e, grid, look.gridTitle);
    engine::Button& back = backButton(e, grid);
    bindClick(back, screen, "Backad");
    progressReadout(e, grid);

    GameObject& buttons = page(e, grid, "Levels");
    std::vector<engine::Handle<engine::Button>>& list =
        mode == 1 ? screen.LevelButtons : screen.modeTwoLevelButtons;
    std::vector<std::string>& titles = mode == 1 ? screen.mode1Title : screen.mode2Title;
    std::vector<std::string>& objectives = mode == 1 ? screen.mode1Obj : screen.mode2Obj;
    for (int i = 0; i < kGridLevels; ++i) {
        // Slots past the table still get a button, a plain title and a placeholder objective. With
        // 10 levels, slot 9 shows its record while slot 10 is titled LEVEL 11.
        const bool known = static_cast<std::size_t>(i) < levels.size();
        const std::string name = known ? levels[static_cast<std::size_t>(i)].name : "";
        engine::Button& b = levelButton(e, buttons, i, known ? name : "");
        list.emplace_back(b);
        titles.push_back(levelTitle(i, name));
        objectives.push_back(known ? levels[static_cast<std::size_t>(i)].objective
                                   : "This level is still being built.");
        bindClickWith(b, screen, mode == 1 ? "selectLevel" : "modetwolevel", {i});
        // mode and i are copied because the loop is over when the press comes. The index reported
        // is 0-based: the button marked 1 reports 0.
        bindClickTo(b, screen, [mode, i] {
            if (game::events_manager* events = game::events_manager::instance.get()) {
                if (mode == 1)
                    events->Level_selected_tch(i);
                else
                    events->Level_selected_rescue(i);
            }
        });
    }
    grid.addComponent<game::LevelNOw>();
    // The loop above has just appended to this list, so it cannot be empty here.
    makeNavigable(grid, &back).firstSelected = engine::Handle<engine::Selectable>(*list.front());
    grid.setActive(false);
    return grid;
}

// Builds the panel both grids share. Title and objective start blank and are handed to the screen
// to fill. The loading screen is passed in because Play is bound to it as well.
GameObject& objectivePanel(engine::Engine& e, GameObject& canvas, game::LevelSelection& screen,
                           game::LoadingNew& loading) {
    GameObject& panel = hud::panel(e, canvas, "ObjectivePanel", kBottom, {0, 40}, {1560, 230});
    engine::Text& title = hud::label(e, panel, "Title", kTopLeft, {40, -24}, {1060, 60}, "", 42,
                                     true, colors::kAmber);
    title.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& objective = hud::label(e, panel, "Objective", kTopLeft, {40, -92}, {1060, 120},
                                         "", 30, false, colors::kText);
    objective.alignment = engine::TextAnchor::UpperLeft;
    screen.objTitleText = title;
    screen.objText = objective;
    engine::Button& play = hud::button(e, panel, "PlayButton", {1.0f, 0.5f}, {-40, 0}, {360, 130},
                                       "PLAY", colors::kGo, "play");
    // Play flies the level behind the timed loading screen: the press is counted and sounded
    // here, the loading screen loads "Gameplay1".
    bindClick(play, screen, "PlayButton");
    bindClickTo(play, screen, [] {
        if (game::events_manager* events = game::events_manager::instance.get()) {
            // The mode is read at the press, since one panel serves both grids: 2 reports the
            // rescue event, any other value the technical one.
            if (game::my_SaveData::Instance().ModeID() == 2)
                events->nexttoGameplay_R();
            else
                events->nexttoGameplay_T();
        }
    });
    // Its bar has been filling unseen since the screen opened: it starts again from empty as
    // the panel comes up, so the wait before the load reads as progress.
    bindClickTo(play, loading, [&loading] {
        // The pair is needed: the component is already on, so it has to go off before switching it
        // on can restart it.
        loading.setEnabled(false);
        loading.setEnabled(true);
    });
    // Bound after the restart, so that the load is asked for once the bar has been reset.
    bindClickWith(play, loading, "LoadLevel", {std::string("Gameplay1")});
    panel.setActive(false);
    screen.objectivePannel = panel;
    return panel;
}

GameObject& levelPointer(engine::Engine& e, GameObject& canvas) {
    GameObject& pointer = e.createObject("LevelPointer", &canvas);
    auto& rt = pointer.addComponent<engine::RectTransform>();
    rt.anchorAt(kCentre);
    // Slot 0 is centred at (-749, 160), which puts the pointer at (-749, 310). The button's top
    // edge is at 250 and the pointer's lower edge at 255, just clear of it.
    rt.anchoredPosition = levelButtonPosition(0) + glm::vec2(0, 150);
    rt.sizeDelta = {260, 110};
    hud::image(e, pointer, "Arrow", kBottom, {0, 0}, {64, 64}, "arrow_down", colors::kAmber)
        .raycastTarget = false;
    hud::label(e, pointer, "Hint", kTop, {0, 0}, {260, 40}, "START HERE", 26, true, colors::kAmber);
    auto& pulse = pointer.addComponent<engine::Tween>();
    pulse.from = glm::vec3(1.0f);
    pulse.to = glm::vec3(1.12f, 1.12f, 1.0f);
    pulse.duration = 0.6f;
    // Hidden as built, and returned because both docks need it as well as the screen.
    pointer.setActive(false);
    return pointer;
}

void freeUnlock(engine::Engine& e, GameObject& canvas, game::LevelSelection& screen) {
    // The selection:: prefix is required: the new variable is also called notice, and its name is
    // already in scope inside its own initialiser.
    GameObject& notice = selection::notice(e, canvas, "VideoNotice", kTop, {0, -150},
                                           "VIDEO NOT AVAILABLE RIGHT NOW");
    engine::Button& free = hud::button(e, canvas, "FreeUnlock", kCentre, {0, 0}, {170, 50}, "FREE",
                                       {0.85f, 0.5f, 0.08f, 1.0f}, "play");
    free.gameObject().addComponent<game::IdSetter>().ID = 3;
    auto& video = free.gameObject().addComponent<game::RewardedVideoButton>();
    video.ID = 3;  // the reward dispatcher's "next level" reward
    video.unavailableNotice = notice;
    bindClick(free, video, "ShowRewardedVideo");
    free.gameObject().setActive(false);
    screen.unlockFreeLevel = free.gameObject();
}

// A dimming cover handed to the screen, separate from the timed loading screen on LoadingCanvas.
// At 0.92 alpha the page beneath still shows faintly.
void loadingOverlay(engine::Engine& e, GameObject& canvas, game::LevelSelection& screen) {
    GameObject& loading = hud::screen(e, canvas, "LoadingPanel", {0.02f, 0.04f, 0.08f, 0.92f});
    hud::label(e, loading, "Text", kCentre, {0, 20}, {900, 100}, "LOADING...", 72, true,
               colors::kText);
    loading.setActive(false);
    screen.LoadingPenal = loading;
}

// "Preparing your flight" on the timed loading screen, shown by Play: an interstitial on the way
// into the flight.
void adCalling(engine::Engine& e, GameObject& loadingPanel, engine::Button& play,
               game::LevelSelection& screen) {
    // As a child of the loading panel, this line can be seen only while that panel is active too.
    // It starts hidden, and Play switches it on.
    GameObject& calling = hud::label(e, loadingPanel, "Preparing", kCentre, {0, -70}, {900, 50},
                                     "Preparing your flight", 32, false, colors::kMuted)
                              .gameObject();
    calling.addComponent<game::Adcall>();
    calling.setActive(false);
    screen.ADcalling = calling;
    bindSetActive(play, calling, true);
}

}  // namespace

void buildLevelSelectionScene(engine::Engine& e) {
    ensureServices(e);
    addRewardDispatcher(e);
    // The tables decide both the grid contents and how many levels open. PlayableLevels is the
    // smallest of four limits: with 12 playable, 10 story and 14 checkpoint levels it is min(16,
    // 12, 10, 14) = 10.
    const LevelPreviews levels = readLevelPreviews(e.assets());

    GameObject& controller = e.createObject("LevelSelection");
    auto& screen = controller.addComponent<game::LevelSelection>();
    // Only levels that both modes' tables hold can be opened.
    screen.PlayableLevels =
        std::min({kGridLevels, levels.playableLevels, static_cast<int>(levels.story.size()),
                  static_cast<int>(levels.checkpoint.size())});

    GameObject& canvas = makeCanvas(e, "Canvas");
    backdrop(e, canvas);
    modePage(e, canvas, screen);
    GameObject& one = levelGrid(e, canvas, screen, 1, levels.story);
    GameObject& two = levelGrid(e, canvas, screen, 2, levels.checkpoint);
    // Drawn above every page, so nothing of the screen can be pressed while a level loads.
    game::LoadingNew& loading = buildLoadingNew(e, loadingCanvas(e, "LoadingCanvas"));
    GameObject& objective = objectivePanel(e, canvas, screen, loading);
    GameObject& pointer = levelPointer(e, canvas);
    screen.startLevelTutorial = pointer;
    for (GameObject* grid : {&one, &two}) {
        // The panel and pointer are children of the canvas, not of a grid, so hiding a grid would
        // not hide them by itself; both docks list the same two guests.
        auto& dock = grid->addComponent<PageDock>();
        dock.guests = {engine::Handle<GameObject>(objective), engine::Handle<GameObject>(pointer)};
        // Leaving a grid puts its choice away, so the other mode's grid opens without it.
        bindSetActive(*grid->findChild("BackButton")->getComponent<engine::Button>(), objective,
                      false);
    }
    screen.modeOneLevels = one;
    screen.modeTwoLevels = two;
    // Added to the canvas after the grids and the panel, so these draw over them.
    freeUnlock(e, canvas, screen);
    loadingOverlay(e, canvas, screen);
    // Both lookups rest on earlier steps: buildLoadingNew must have set loadingPanel, and
    // objectivePanel must have named its button PlayButton.
    adCalling(e, *loading.loadingPanel.get(),
              *objective.findChild("PlayButton")->getComponent<engine::Button>(), screen);
}

}  // namespace content
