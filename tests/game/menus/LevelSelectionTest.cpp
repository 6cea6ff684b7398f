/*
 * Loads the level-selection scene on a prepared store and follows the player's path from mode page
 * to level grid, objective panel and timed loading screen. Progress is kept per mode in the store,
 * and the tests compare it with which grid buttons are open and where the single free-unlock
 * button sits. Other tests pin the analytics events, the first-run pointer and the return from
 * gameplay. The loading tests stop scaled time first, because the waits must still run out while
 * the game is paused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuSceneRig.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/menus/LevelSelection.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using namespace game;

namespace {

using menus_test::kFrame;

// The level-selection scene of the game's content, loaded on a save prepared by `prepare`.
struct Selection : menus_test::MenuScene {
    LevelSelection* screen = nullptr;
    explicit Selection(const std::function<void(KeyValueStore&)>& prepare = {})
        : MenuScene("LevelSelection", prepare), screen(LevelSelection::instance.get()) {}
    // Mode 1 gives the first grid and any other number the second, so callers are expected to pass
    // 1 or 2.
    std::vector<Handle<Button>>& grid(int mode) {
        return mode == 1 ? screen->LevelButtons : screen->modeTwoLevelButtons;
    }
    // How many buttons of a grid are open, checking that each open one hides its lock badge
    // and each closed one shows it.
    int openButtons(int mode) {
        int open = 0;
        for (Handle<Button>& b : grid(mode)) {
            // The badge is found by position, as the fourth child of the button, so reordering
            // those children changes what is read here.
            const bool badge = b->gameObject().child(3).activeSelf();
            // Exactly one of the two flags must be true, which catches both an open button with a
            // badge and a closed one without.
            EXPECT_NE(b->interactable, badge) << b->gameObject().path();
            if (b->interactable) ++open;
        }
        return open;
    }
    // The index of the grid button carrying the free-unlock button, -1 when it is hidden.
    int freeUnlockOn(int mode) {
        // There is one free-unlock object for both grids, and it is moved under the button it
        // belongs to, so its parent tells which level it offers.
        GameObject& free = *screen->unlockFreeLevel;
        if (!free.activeSelf()) return -1;
        for (std::size_t i = 0; i < grid(mode).size(); ++i)
            if (free.parent() == &grid(mode)[i]->gameObject()) {
                // The offset is checked together with the parent because the object has to sit at
                // the same place under whichever button receives it.
                EXPECT_EQ(free.getComponent<RectTransform>()->anchoredPosition, glm::vec2(0, -12));
                return static_cast<int>(i);
            }
        // Differs from -1 and from every index, so a button attached to the wrong place fails the
        // comparison instead of passing as hidden.
        return -2;  // shown somewhere else
    }
};

TEST(LevelSelectionScene, OffersSixteenLevelsPerModeAndOpensOnlyThoseTheTablesHold) {
    Selection s;
    ASSERT_NE(s.screen, nullptr);
    EXPECT_EQ(s.screen->LevelButtons.size(), 16u);
    EXPECT_EQ(s.screen->modeTwoLevelButtons.size(), 16u);
    // Later tests choose index 3, which needs at least four playable levels; the upper bound is
    // the number of buttons in a grid.
    EXPECT_GE(s.screen->PlayableLevels, 4);
    EXPECT_LE(s.screen->PlayableLevels, 16);
    EXPECT_TRUE(s.find("Canvas/ModeSelection").activeSelf());
    EXPECT_FALSE(s.find("Canvas/ModeOneLevels").activeSelf());
    // Titles and objectives come from the level data the gameplay scene flies.
    EXPECT_EQ(s.screen->mode1Title[0], "LEVEL 1: Valley Hop");
    EXPECT_EQ(s.screen->mode2Title[1], "LEVEL 2: Canyon Run");
    // A reverse search limited to position 0 returns 0 only when the text starts with this phrase,
    // so the rest of the objective may change freely.
    EXPECT_EQ(s.screen->mode1Obj[0].rfind("Take off from the valley airfield", 0), 0u);
}

// The grid's lock rules at the progress boundaries, with and without "unlockLevels".
TEST(LevelSelectionGrid, OpensTheLevelsBelowTheProgressUpToThePlayableOnes) {
    // The temporary scene is destroyed at the end of this statement, before the cases below load
    // their own.
    const int playable = Selection().screen->PlayableLevels;
    struct Case {
        int progress;
        int unlockLevels;
        int open;
        int freeUnlockOn;  // -1: hidden
    };
    // With 10 playable levels, for example, progress 9 opens indexes 0 to 8 and puts the free
    // unlock on index 9. Progress 10 opens all ten and hides it, and progress 15 is capped at the
    // same ten.
    const Case cases[] = {
        {1, 0, 1, 1},                                   // first run
        {playable - 1, 0, playable - 1, playable - 1},  // one level short of all
        {playable, 0, playable, -1},                    // all playable levels open
        {playable + 5, 0, playable, -1},                // progress above: never more
        {1, 1, playable, -1},                           // everything unlocked
    };
    for (const Case& c : cases) {
        for (const int mode : {1, 2}) {
            SCOPED_TRACE("progress " + std::to_string(c.progress) + " unlockLevels " +
                         std::to_string(c.unlockLevels) + " mode " + std::to_string(mode));
            Selection s([&](KeyValueStore& store) {
                store.setInt("playMode", mode);
                // Each mode keeps its progress under its own key, so seeding the wrong one would
                // leave the grid at its first-run state.
                store.setInt(mode == 1 ? "Level" : "Mode2Level", c.progress);
                store.setInt("unlockLevels", c.unlockLevels);
            });
            s.screen->NextLevel();
            EXPECT_TRUE(
                s.find(mode == 1 ? "Canvas/ModeOneLevels" : "Canvas/ModeTwoLevels").activeSelf());
            EXPECT_EQ(s.openButtons(mode), c.open);
            EXPECT_EQ(s.freeUnlockOn(mode), c.freeUnlockOn);
            // This follows the stored flag and not the number of open buttons: with progress equal
            // to the playable count every playable level is open, yet Locked stays true.
            EXPECT_EQ(s.screen->Locked, c.unlockLevels != 1);
        }
    }
}

TEST(LevelSelectionGrid, TheFreeUnlockVideoOpensTheNextLevelOfTheModeBeingPlayedOnly) {
    Selection s([](KeyValueStore& store) { store.setInt("playMode", 2); });
    s.screen->NextLevel();
    ASSERT_EQ(s.freeUnlockOn(2), 1);
    // What the reward dispatcher does once the video has paid out.
    s.screen->UnlockthisLevel();
    // The second argument is the value returned for a missing key, so progress counts from 1. Mode
    // 2 goes from 1 to 2, while mode 1 still reads 1.
    EXPECT_EQ(s.engine.store().getInt("Mode2Level", 1), 2);
    EXPECT_EQ(s.engine.store().getInt("Level", 1), 1);
    EXPECT_EQ(s.openButtons(2), 2);
    // The grid is refreshed by the unlock itself: indexes 0 and 1 are open and the button has
    // already moved on to index 2.
    EXPECT_EQ(s.freeUnlockOn(2), 2);
}

TEST(LevelSelectionGrid, WithoutAnAdServiceTheFreeUnlockSaysSoAndGrantsNothing) {
    Selection s;
    s.screen->NextLevel();
    Button& free = *s.screen->unlockFreeLevel->getComponent<Button>();
    // The press must be accepted, otherwise the missing reward below would prove nothing.
    ASSERT_TRUE(free.press());
    EXPECT_TRUE(s.find("Canvas/VideoNotice").activeSelf());
    // Nothing is pressed during these frames, so the notice has to close by itself.
    for (int i = 0; i < 150; ++i) s.engine.frame(kFrame);
    EXPECT_FALSE(s.find("Canvas/VideoNotice").activeSelf());
    EXPECT_EQ(s.engine.store().getInt("Level", 1), 1);
    EXPECT_EQ(s.openButtons(1), 1);
}

TEST(LevelSelectionFlow, ComingBackFromALevelOpensTheStoredModesGridWithOneClick) {
    Selection s([](KeyValueStore& store) {
        store.setInt("playMode", 2);
        store.setInt("Mode2Level", 3);
        // This flag makes the start-up skip the mode page and go straight to the grid of the
        // stored mode.
        store.setInt("FromGameplay", 1);
    });
    EXPECT_FALSE(s.find("Canvas/ModeSelection").activeSelf());
    EXPECT_TRUE(s.find("Canvas/ModeTwoLevels").activeSelf());
    EXPECT_FALSE(s.find("Canvas/ModeOneLevels").activeSelf());
    EXPECT_EQ(s.engine.store().getInt("Mode"), 2);
    EXPECT_EQ(s.openButtons(2), std::min(3, s.screen->PlayableLevels));
    // Compares the whole list of sounds, so a second click caused by passing through the mode page
    // during start-up would fail here.
    EXPECT_EQ(s.oneShots(), std::vector<std::string>{"buttonClickSound"});
}

TEST(LevelSelectionFlow, ModeOnesLevelFifteenSkipsThePointerAlsoInModeTwoButKeepsTheUnlock) {
    // "Level" 15 belongs to mode 1, yet it is read in mode 2 too: there it only keeps the
    // first-run pointer away; the free-unlock button is still placed by the start-up.
    Selection s([](KeyValueStore& store) {
        store.setInt("playMode", 2);
        store.setInt("Level", 15);
        store.setInt("Mode2Level", 2);
        store.setInt("FromGameplay", 1);
    });
    EXPECT_TRUE(s.find("Canvas/ModeTwoLevels").activeSelf());
    EXPECT_FALSE(s.screen->startLevelTutorial->activeSelf());
    // Progress 2 in mode 2 opens indexes 0 and 1, so the next level on offer is index 2 whatever
    // mode 1 has reached.
    EXPECT_EQ(s.freeUnlockOn(2), 2);
}

TEST(LevelSelectionFlow, TheLevelPointerShowsUntilALevelHasBeenStarted) {
    for (const int started : {0, 1}) {
        Selection s([&](KeyValueStore& store) { store.setInt("MenuTutorial", started); });
        s.screen->NextLevel();
        // Checks visibility through the parents as well, which is why the grid has to be opened
        // first.
        EXPECT_EQ(s.screen->startLevelTutorial->activeInHierarchy(), started == 0);
    }
}

TEST(LevelSelectionFlow, ChoosingALevelShowsItsObjectiveAndLogsItInModeOneOnly) {
    Selection s;
    s.button("Canvas/ModeSelection/TechnicalMode").press();
    s.button("Canvas/ModeSelection/NextButton").press();
    // Object names count from one while levels count from zero: Level1 is index 0, and
    // selectLevel(3) below highlights Level4.
    s.button("Canvas/ModeOneLevels/Levels/Level1").press();
    EXPECT_EQ(my_SaveData::Instance().CurrentLevel, 0);
    EXPECT_TRUE(s.screen->objectivePannel->activeInHierarchy());
    EXPECT_EQ(s.screen->objTitleText->text, "LEVEL 1: Valley Hop");
    EXPECT_TRUE(s.find("Canvas/ModeOneLevels/Levels/Level1/Highlight").activeSelf());
    s.screen->selectLevel(3);
    EXPECT_FALSE(s.find("Canvas/ModeOneLevels/Levels/Level1/Highlight").activeSelf());
    EXPECT_TRUE(s.find("Canvas/ModeOneLevels/Levels/Level4/Highlight").activeSelf());
    EXPECT_EQ(s.screen->objTitleText->text, s.screen->mode1Title[3]);
    const std::vector<std::string> modeOne = s.events();
    EXPECT_EQ(modeOne.back(), "Level_selected_3_Mode_1");

    s.screen->playMode(2);
    const std::size_t before = s.events().size();
    // Called directly, this handler logs nothing, so the event count stays the same while the
    // objective text still changes. The rescue event checked in the next test appears when the
    // grid button itself is pressed.
    s.screen->modetwolevel(3);
    EXPECT_EQ(s.events().size(), before);
    EXPECT_EQ(s.screen->objText->text, s.screen->mode2Obj[3]);
}

// What each button of the screen tells the analytics, in the order it is sent, and which mode
// the per-mode events remember.
TEST(LevelSelectionFlow, TheModeAndLevelButtonsSendTheirEvents) {
    struct Case {
        const char* card;
        const char* grid;
        std::vector<std::string> modeEvents;
        std::vector<std::string> levelEvents;
        int technical, rescue;
    };
    const Case cases[] = {
        {"TechnicalMode",
         "ModeOneLevels",
         {"Mode_selected_1", "Mode_selecion_tchncl"},
         {"Level_selected_1_Mode_1", "Level_selected_tchncl_num_1"},
         1,
         0},
        {"RescueMode",
         "ModeTwoLevels",
         {"Mode_selected_2", "Mode_selecion_rescue"},
         {"Level_selected_rescue_num_1"},
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Progress 3 in both modes opens indexes 0 to 2, so the Level2 button can be pressed in
        // either grid.
        Selection s([](KeyValueStore& st) {
            st.setInt("Level", 3);
            st.setInt("Mode2Level", 3);
        });
        // Returns the events logged from a given position on. The position is taken again before
        // each press, so every comparison covers one press, including the order and any extra
        // event.
        auto since = [&s](std::size_t from) {
            const std::vector<std::string> all = s.events();
            return std::vector<std::string>(all.begin() + static_cast<long>(from), all.end());
        };
        std::size_t from = s.events().size();
        s.press(std::string("Canvas/ModeSelection/") + c.card);
        EXPECT_EQ(since(from), c.modeEvents);
        from = s.events().size();
        s.press("Canvas/ModeSelection/NextButton");
        EXPECT_EQ(since(from), std::vector<std::string>{"Mode_Selection Mode_NO=" +
                                                        std::to_string(c.technical ? 1 : 2)});
        from = s.events().size();
        s.press(std::string("Canvas/") + c.grid + "/Levels/Level2");
        EXPECT_EQ(since(from), c.levelEvents);
        // Read after the whole path, these two flags show that choosing one mode sets its own flag
        // and leaves the other at 0.
        EXPECT_EQ(s.store().getInt("technical"), c.technical);
        EXPECT_EQ(s.store().getInt("rescue"), c.rescue);
    }
}

TEST(LevelSelectionFlow, PlayFliesTheChosenLevelGoingDownBehindTheTimedLoadingScreen) {
    Selection s;
    constexpr const char* kPanel = "LoadingCanvas/LoadingNew/LoadingPanel";
    EXPECT_FALSE(s.active(kPanel));
    s.run(12.0);  // a player who takes their time: the hidden bar has long filled
    s.button("Canvas/ModeSelection/TechnicalMode").press();
    s.button("Canvas/ModeSelection/NextButton").press();
    s.button("Canvas/ModeOneLevels/Levels/Level1").press();
    Time::setTimeScale(0.0f);  // the loading screen's waits are in real time
    s.button("Canvas/ModeOneLevels/ObjectivePanel/PlayButton").press();
    EXPECT_EQ(s.engine.store().getString("move"), "down");
    const std::vector<std::string> events = s.events();
    EXPECT_EQ(events[events.size() - 2], "Level_Selection Level_NO=0");
    EXPECT_EQ(events.back(), "nexttoGameplay_technical");
    // Play has to restore the time scale that was set to 0 above, or the level would begin frozen.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The panel is not expected until one frame has run after the press.
    s.engine.frame(kFrame);
    EXPECT_TRUE(s.active(kPanel));
    // The bar starts again from empty as the panel opens and fills through the wait.
    auto* bar = s.find(std::string(kPanel) + "/LoadingBar").getComponent<Slider>();
    EXPECT_LT(bar->value(), 0.01f);
    s.run(6.8);
    EXPECT_EQ(s.engine.activeScene().name, "LevelSelection");
    // After 6.8 seconds the bar stands at about 0.68, so it fills evenly at a tenth per second.
    // The scene must not have changed by then.
    EXPECT_NEAR(bar->value(), 0.68f, 0.02f);
    // Waits for the scene change without fixing its exact moment; the limit of 120 frames ends the
    // loop if the level is not loaded.
    for (int i = 0; i < 120 && s.engine.activeScene().name != "Gameplay1"; ++i)
        s.engine.frame(kFrame);
    EXPECT_EQ(s.engine.activeScene().name, "Gameplay1");
}

TEST(LevelSelectionFlow, ShowLoadingScreenShowsTheTimedLoadingPanelAndLoadsNothing) {
    Selection s;
    Time::setTimeScale(0.0f);
    // Invoked by its name through the type's call table with no arguments, so the method has to
    // stay registered under this exact name.
    s.screen->type().call(*s.screen, "ShowLoadingScreen", {});
    s.engine.frame(kFrame);
    EXPECT_TRUE(s.active("LoadingCanvas/LoadingNew/LoadingPanel"));
    // The two runs bracket a wait of about five seconds: the time scale is still 0 after 4.9 and
    // back to 1 after 5.1.
    s.run(4.9);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    s.run(0.2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Ten more seconds would be enough for the timed load seen in the play test, so staying in
    // this scene shows that none was started.
    s.run(10.0);
    EXPECT_EQ(s.engine.activeScene().name, "LevelSelection");
}

TEST(LevelSelectionFlow, BackFromAGridReturnsToTheModePageAndCountsThePress) {
    Selection s;
    s.screen->NextLevel();
    // Opening the objective panel first makes the later check meaningful: going back has to close
    // the panel as well as the grid.
    s.button("Canvas/ModeOneLevels/Levels/Level1").press();
    s.button("Canvas/ModeOneLevels/BackButton").press();
    EXPECT_TRUE(s.find("Canvas/ModeSelection").activeSelf());
    EXPECT_FALSE(s.find("Canvas/ModeOneLevels").activeSelf());
    EXPECT_FALSE(s.screen->objectivePannel->activeSelf());
    EXPECT_EQ(s.engine.store().getInt("levelback"), 1);
}

}  // namespace
