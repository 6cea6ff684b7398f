// The level controller's cut-scene chains: the opening wait and hand-over, the swap to a second
// opening shot, the closing shots before the completion panel, and the skips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelPlayRig.h"
#include "engine/store/KeyValueStore.h"

using namespace engine;
using namespace game;
using gameplaytest::LevelPlayRig;

namespace {

// A level with its opening shots. The flight interface is hidden once the level has started,
// so that the next myStart shows when the opening hands over.
struct Opening {
    LevelPlayRig rig;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* third = nullptr;

    // Builds the level with one to three opening shots and runs it up to its start. The lengths
    // are set apart from the shots: a case may give three lengths and only one shot, so a wait and
    // a swap can be tested separately. Shots that are not built stay null in the fixture.
    Opening(int mode, int level, int shots, float d1, float d2 = 0.0f, float d3 = 0.0f)
        : rig(mode, level) {
        rig.build([&](gameManager& g) {
            g.skipBtn = rig.object("Skip", true);
            // Mode 2 has its own level table; modes 1 and 3 both write to levels. The level number
            // is a zero-based index into the table.
            Level_Data& r = (mode == 2 ? g.Mode2Levels : g.levels)[static_cast<std::size_t>(level)];
            // The first shot is active from the start, while the second is created hidden, so
            // seeing the second one active proves that the swap ran.
            first = &rig.object("Opening1", true);
            r.StartCutScene = *first;
            r.StartCutSceneDuration = d1;
            r.StartCutSceneDuration2 = d2;
            r.StartCutSceneDuration3 = d3;
            if (shots > 1) {
                second = &rig.object("Opening2");
                r.StartCutScene2 = *second;
            }
            if (shots > 2) {
                // Unlike the second shot, the third is created active, so a skip has something to
                // hide even though no test step shows it.
                third = &rig.object("Opening3", true);
                r.StartCutScene3 = *third;
            }
        });
        rig.begin();
        rig.level->planeCanvas->setActive(false);
    }
    // The canvas was hidden after begin, so it is active again only once the flight has been
    // started anew. A test may hide it a second time to catch a further start.
    bool handedOver() const { return rig.level->planeCanvas->activeSelf(); }
    void cutScene(int value) { Prefs::setInt("CutScene", value); }
};

// The wait is the sum of the three lengths, whatever shots exist: 1.0 + 0.5 + 0.5 s is 120 frames
// at 60 a second, though this opening has one shot. With CutScene at 0 the lengths are ignored and
// the hand-over comes one frame later.
TEST(OpeningCutScenes, TheStartWaitsForTheOpeningShotsOnlyWhenCutSceneIsOne) {
    struct Case {
        int mode, cutScene;
        float d1, d2, d3;
        int framesBeforeStart;  // frames after which myStart has run again
    };
    const Case cases[] = {
        {1, 1, 1.0f, 0.5f, 0.5f, 120},  // the three lengths: 2 s
        {2, 1, 0.5f, 0.0f, 0.0f, 30},   //
        {1, 0, 3.0f, 2.0f, 0.0f, 1},    // not waited for: still a frame later
        {2, 0, 3.0f, 0.0f, 0.0f, 1},    //
        {3, 1, 3.0f, 0.0f, 0.0f, 0},    // another mode: at once
    };
    for (const Case& c : cases) {
        Opening o(c.mode, 2, 1, c.d1, c.d2, c.d3);
        // The preference must be set before dummyStart is started, since that routine chooses
        // between the waits.
        o.cutScene(c.cutScene);
        o.rig.level->startRoutine(o.rig.level->dummyStart());
        // A routine runs up to its first wait inside startRoutine, so a mode without a wait has
        // already handed over here, before any frame.
        if (c.framesBeforeStart == 0) {
            EXPECT_TRUE(o.handedOver()) << c.mode;
            continue;
        }
        EXPECT_FALSE(o.handedOver());
        // Stopping one frame short and then stepping one more pins the hand-over to the exact
        // frame, so a wait that is too short fails as surely as one that is too long.
        o.rig.frames(c.framesBeforeStart - 1);
        EXPECT_FALSE(o.handedOver()) << c.mode << "/" << c.cutScene;
        o.rig.frames(1);
        EXPECT_TRUE(o.handedOver()) << c.mode << "/" << c.cutScene;
    }
}

// The close and the wait are both due at 2 s. The checks at 1.95 s and 2.05 s bracket that moment,
// and the event list shows that the end is logged once, for level indices 0 and 1 only.
TEST(OpeningCutScenes, AOneShotOpeningEndsWithItsEventAndHandsOverOnce) {
    struct Case {
        int level;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {0, {"level_1_Video_Complete"}}, {1, {"level_2_Video_Complete"}}, {2, {}}, {3, {}}};
    for (const Case& c : cases) {
        Opening o(1, c.level, 1, 2.0f);
        o.cutScene(1);
        // As the content binds a one-shot opening: the close first, so that it runs first.
        o.rig.level->SkipCutScene();
        o.rig.level->startRoutine(o.rig.level->CloseStartCutscene1());
        o.rig.level->startRoutine(o.rig.level->dummyStart());
        EXPECT_TRUE(o.rig.active(o.rig.level->skipBtn));
        o.rig.seconds(1.95);
        EXPECT_TRUE(o.first->activeSelf());
        EXPECT_FALSE(o.handedOver());
        o.rig.seconds(0.1);
        EXPECT_FALSE(o.first->activeSelf());
        EXPECT_FALSE(o.rig.active(o.rig.level->skipBtn));
        EXPECT_TRUE(o.handedOver());
        EXPECT_EQ(o.rig.events(), c.events) << c.level;
        // The close's startSkip stopped the wait that came due with it: no third start.
        o.rig.level->planeCanvas->setActive(false);
        o.rig.seconds(1.0);
        EXPECT_FALSE(o.handedOver());
        // This line in the log tells that the close went through startSkip; the hand-over alone
        // could also have come from dummyStart.
        EXPECT_TRUE(o.rig.engine().log().contains("Start Skip"));
    }
}

// Both ways of ending must hide the shot and the skip button at once, with no frame in between,
// and must stop both routines. The routines are started by name here, where the other tests pass
// the routine itself.
TEST(OpeningCutScenes, ALevelThatEndsDuringItsOpeningTakesTheOpeningAwayAndStartsNoMore) {
    struct Case {
        const char* how;
        void (gameManager::*end)();
    };
    const Case cases[] = {{"failed", &gameManager::levelFailed},
                          {"completed", &gameManager::levelCompleted}};
    for (const Case& c : cases) {
        Opening o(1, 2, 1, 2.0f);
        o.cutScene(1);
        o.rig.level->SkipCutScene();
        o.rig.level->startRoutine("CloseStartCutscene1");
        o.rig.level->startRoutine("dummyStart");
        // A quarter of the 2 s opening, so both routines are still waiting when the level ends.
        // The 3 s run afterwards goes well past the moment they would have come due.
        o.rig.seconds(0.5);
        (o.rig.level->*c.end)();
        EXPECT_FALSE(o.first->activeSelf()) << c.how;
        EXPECT_FALSE(o.rig.active(o.rig.level->skipBtn)) << c.how;
        // Neither the close nor the wait comes due: the flight is not started again.
        o.rig.seconds(3.0);
        EXPECT_FALSE(o.handedOver()) << c.how;
        EXPECT_FALSE(o.rig.engine().log().contains("Start Skip")) << c.how;
    }
}

// The swap is due after the first length, at 1 s, and the flight after both, at 1 + 2 = 3 s. The
// checks fall 0.05 s before and after each of these, at 0.95, 1.05, 2.95 and 3.05 s.
TEST(OpeningCutScenes, TheSecondShotFollowsTheFirstAndTheFlightFollowsTheSecond) {
    Opening o(1, 2, 2, 1.0f, 2.0f);
    o.cutScene(1);
    o.rig.level->startRoutine(o.rig.level->startCutScene2());
    o.rig.level->startRoutine(o.rig.level->dummyStart());
    o.rig.seconds(0.95);
    EXPECT_TRUE(o.first->activeSelf());
    EXPECT_FALSE(o.second->activeSelf());
    o.rig.seconds(0.1);
    EXPECT_FALSE(o.first->activeSelf());
    EXPECT_TRUE(o.second->activeSelf());
    o.rig.seconds(1.9);
    EXPECT_TRUE(o.second->activeSelf());
    EXPECT_FALSE(o.handedOver());
    o.rig.seconds(0.1);
    EXPECT_FALSE(o.second->activeSelf());
    EXPECT_TRUE(o.handedOver());
    EXPECT_TRUE(o.rig.events().empty());  // only a one-shot opening logs its end
}

// The second shot is an optional reference: when it is unset the swap must still hide the first,
// and must not log an error over the missing object. No wait is started, so the swap is tested
// alone.
TEST(OpeningCutScenes, WithoutASecondShotTheSwapOnlyHidesTheFirst) {
    Opening o(1, 2, 1, 1.0f);
    o.rig.level->startRoutine(o.rig.level->startCutScene2());
    o.rig.seconds(1.1);
    EXPECT_FALSE(o.first->activeSelf());
    for (const LogLine& line : o.rig.engine().log().lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(OpeningCutScenes, StartSkipHidesTheShotsThatAreSetAndStartsTheFlightAtAnyMoment) {
    struct Case {
        int shots;
        double skipAfter;  // seconds into the opening
    };
    // The swap falls at 1 s and the flight at 3 s. The skips therefore come at the very start,
    // during the first shot, during the second, and, with one shot, at 1.5 s, when the first is
    // already hidden and only the wait remains.
    for (const Case c : {Case{1, 0.0}, Case{1, 1.5}, Case{2, 0.5}, Case{2, 2.5}, Case{3, 2.5}}) {
        Opening o(1, 2, c.shots, 1.0f, 2.0f);
        o.cutScene(1);
        o.rig.level->SkipCutScene();
        o.rig.level->startRoutine(o.rig.level->startCutScene2());
        o.rig.level->startRoutine(o.rig.level->dummyStart());
        o.rig.seconds(c.skipAfter);
        o.rig.level->startSkip();
        EXPECT_TRUE(o.handedOver());
        EXPECT_FALSE(o.rig.active(o.rig.level->skipBtn));
        for (GameObject* shot : {o.first, o.second, o.third})
            if (shot) {
                EXPECT_FALSE(shot->activeSelf()) << c.shots << "@" << c.skipAfter;
            }
        // Nothing of the stopped chain comes back: no shot, no further start.
        o.rig.level->planeCanvas->setActive(false);
        // Four more seconds pass both the swap and the end of the wait even for a skip at 0 s, so
        // a routine left running would show a shot or start the flight again.
        o.rig.seconds(4.0);
        EXPECT_FALSE(o.handedOver());
        for (GameObject* shot : {o.first, o.second, o.third})
            if (shot) {
                EXPECT_FALSE(shot->activeSelf());
            }
    }
}

// Only the swap is running here, without dummyStart, so the hand-over can come from SkipNOw alone.
// The run of 1.5 s passes the swap's moment at 1 s.
TEST(OpeningCutScenes, SkipNowStartsTheFlightAndStopsTheChain) {
    Opening o(1, 2, 2, 1.0f, 2.0f);
    o.rig.level->SkipCutScene();
    o.rig.level->startRoutine(o.rig.level->startCutScene2());
    o.rig.level->SkipNOw();
    EXPECT_TRUE(o.handedOver());
    EXPECT_FALSE(o.rig.active(o.rig.level->skipBtn));
    EXPECT_TRUE(o.rig.engine().log().contains("Run Skip Now"));
    o.rig.seconds(1.5);
    EXPECT_FALSE(o.second->activeSelf());  // the swap never came
}

// The event carries the level index plus one, so index 0 logs level_1. From index 2 on the call
// logs nothing, which the empty lists check.
TEST(OpeningCutScenes, TheSkipEventNamesTheFirstTwoLevelsOnly) {
    struct Case {
        int level;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{0, {"level_1_Video_Skip"}}, Case{1, {"level_2_Video_Skip"}},
                          Case{2, {}}, Case{3, {}}}) {
        Opening o(1, c.level, 1, 1.0f);
        o.rig.level->SkipBtnFirebase();
        EXPECT_EQ(o.rig.events(), c.events) << c.level;
    }
}

TEST(OpeningCutScenes, ASkippedOpeningOnATimedLevelRunsASecondClock) {
    LevelPlayRig rig(1, 2);
    rig.build([](gameManager& g) { g.levels[2].isTimeBased = true; });
    rig.begin();
    rig.seconds(2.0);
    rig.level->startSkip();
    EXPECT_EQ(rig.level->LevelTime, 0.0f);
    // Five seconds: 300 frame ticks and two scheduled clocks of about five ticks each.
    rig.seconds(5.0);
    // A tick adds 0.01: 300 frame ticks give 3.0 and two clocks of five ticks give 0.10. One clock
    // alone would end near 3.05, outside the tolerance of about one tick.
    EXPECT_NEAR(rig.level->LevelTime, 3.0f + 0.10f, 0.011f);
}

// --- closing -----------------------------------------------------------------------------------

// A completed level of mode 1 with its closing shots; the level index decides whether the first
// levels' once-only completion applies (plane 2 not owned) or every completion runs.
struct Closing {
    LevelPlayRig rig;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    // The level is completed inside the constructor, so a test's seconds count from the start of
    // the first closing shot. Each shot lasts 2 s, which puts the full end at 2 s with one shot
    // and at 4 s with two.
    Closing(int level, bool twoShots) : rig(1, level) {
        rig.build([&](gameManager& g) {
            Level_Data& r = g.levels[static_cast<std::size_t>(level)];
            r.coinReward = 300;
            first = &rig.object("Closing1");
            r.completeCutScene = *first;
            r.CompleteCutSceneDuration = 2.0f;
            if (twoShots) {
                second = &rig.object("Closing2");
                r.completeCutScene2 = *second;
                r.CompleteCutSceneDuration2 = 2.0f;
            }
        });
        rig.begin();
        rig.level->levelCompleted();
    }
};

// With two shots, the skips at 0.1 and 1.0 s fall in the first and those at 3.0 s in the second.
// Levels 0 to 2 are used so that both completion rules have to pay once.
TEST(ClosingCutScenes, SkippingAtAnyMomentShowsThePanelAndPaysExactlyOnce) {
    struct Case {
        int level;
        bool twoShots;
        double skipAfter;
    };
    const Case cases[] = {{0, false, 0.5}, {2, false, 0.5}, {0, true, 3.0},
                          {2, true, 0.1},  {2, true, 3.0},  {1, true, 1.0}};
    for (const Case& c : cases) {
        Closing k(c.level, c.twoShots);
        k.rig.seconds(c.skipAfter);
        EXPECT_FALSE(k.rig.active(k.rig.hud->CompletePannel));
        k.rig.level->skipEndCutScene();
        EXPECT_TRUE(k.rig.active(k.rig.hud->CompletePannel));
        EXPECT_FALSE(k.first->activeSelf());
        if (k.second) {
            EXPECT_FALSE(k.second->activeSelf());
        }
        EXPECT_FALSE(k.rig.active(k.rig.level->skipEndCutSceneBtn));
        const int paid = k.rig.coins();
        // The division is on integers: for level 2, (5 + 2) / 5 is 1, so 301 coins are paid.
        // Levels 0 and 1 give 301 as well.
        EXPECT_EQ(paid, 300 + (5 + c.level) / 5) << c.level;
        // The stopped wait never reaches the completion, and the second shot never shows.
        k.rig.seconds(5.0);
        EXPECT_EQ(k.rig.coins(), paid) << c.level << "/" << c.twoShots << "@" << c.skipAfter;
        if (k.second) {
            EXPECT_FALSE(k.second->activeSelf());
        }
    }
}

// The closing length is left untouched, so the checks at 0.95 s and 1.05 s depend on the record's
// default of one second. The first shot must go in the same step that opens the panel.
TEST(ClosingCutScenes, WithOnlyTheFirstShotAndTheDefaultLengthThePanelOpensAfterOneSecond) {
    LevelPlayRig rig(1, 2);
    GameObject* first = nullptr;
    rig.build([&](gameManager& g) {
        first = &rig.object("Closing1");
        g.levels[2].completeCutScene = *first;
    });
    rig.begin();
    rig.level->levelCompleted();
    rig.seconds(0.95);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(rig.active(rig.hud->CompletePannel));
    rig.seconds(0.1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(rig.active(rig.hud->CompletePannel));
}

}  // namespace
