// The level controller's tutorial hints: each shows its animation and pointing hand, and its
// follow-up runs after its delay in seconds of game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelPlayRig.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/ui/Tween.h"

using namespace gameplaytest;
using engine::GameObject;
using engine::Time;

namespace {

// The level rig with the hints' objects: the control buttons and the race handle (children 0
// and 1, on the slider's track) each with a disabled looping animation, the handle protector
// and the checkpoint hint.
struct HintRig {
    LevelPlayRig play{1, 2};
    game::gameManager* level = nullptr;

    HintRig() {
        play.build([this](game::gameManager& g) {
            GameObject& track = play.object("Track", true);
            GameObject& handle = play.start.object("Handle", &track, true);
            // Creation order matters: Hint becomes child 0 of the handle and HintLow child 1, the
            // indices that the pointer lists in the test use.
            play.start.object("Hint", &handle, false);
            play.start.object("HintLow", &handle, false);
            g.sliderHandle = handle;
            g.handleProtector = play.object("HandleProtector");
            g.checkTut = play.object("CheckpointHint");
            for (GameObject* o : {&track, &handle, g.UpArrowBtn.get(), g.downArrowBtn.get(),
                                  g.leftArrowBtn.get(), g.rightArrowBtn.get()}) {
                o->setActive(true);
                // Each tween starts disabled, so an enabled one later can only mean that a hint
                // switched it on.
                o->addComponent<engine::Tween>().setEnabled(false);
            }
        });
        play.begin();
        level = play.level;
    }
    // Dereferences the tween unchecked, so ask only about objects that the constructor gave one.
    bool animated(const GameObject& o) const { return o.getComponent<engine::Tween>()->enabled(); }
    void call(const std::string& operation) { level->type().call(*level, operation, {}); }
    // Frames of 1/60 s until `s` seconds of game time have passed.
    void gameSeconds(double s) {
        // The end is fixed on the game clock, so with a time scale of 0 the loop never reaches it;
        // use the rig's own seconds() while paused. The 1e-9 keeps rounding in the summed frame
        // times from costing an extra frame.
        const double until = play.engine().clock().time() + s;
        while (play.engine().clock().time() < until - 1e-9) play.frames(1);
    }
};

}  // namespace

TEST(TutorialHints, EachHintShowsAndEndsOrLeadsOnAfterItsDelay) {
    using G = game::gameManager;
    // What a hint shows: the objects animated and the pointers (object, child) shown.
    struct Shown {
        std::vector<GameObject*> animated;
        std::vector<std::pair<GameObject*, int>> pointers;
        // False means the protector is not checked, not that it must stay hidden.
        bool protector;
    };
    struct Case {
        const char* start;
        double seconds;        // until the hint ends
        const char* followUp;  // what the end starts, or null
        double followUpAfter;
        // A function rather than a value, because the objects exist only once the case's rig is
        // built.
        Shown (*shown)(G&);
    };
    const Case cases[] = {
        {"startRaceTut", 3, nullptr, 0,
         [](G& g) {
             return Shown{{&*g.sliderHandle}, {{&*g.sliderHandle, 0}}, true};
         }},
        {"RaceLowTut", 3, "startDownArrowTut", 2,
         [](G& g) {
             // The track is animated here, while the pointer is the handle's second child.
             return Shown{{g.sliderHandle->parent()}, {{&*g.sliderHandle, 1}}, true};
         }},
        {"startUpArrowTut", 4, "startCheckTut", 1,
         [](G& g) {
             return Shown{{&*g.UpArrowBtn}, {{&*g.UpArrowBtn, 0}}, false};
         }},
        {"startDownArrowTut", 4, nullptr, 0,
         [](G& g) {
             return Shown{{&*g.downArrowBtn}, {{&*g.downArrowBtn, 0}}, false};
         }},
        {"startRightLeftArrowTut", 4, nullptr, 0,
         [](G& g) {
             // Both arrows are animated, but only the left one's pointer is checked.
             return Shown{{&*g.leftArrowBtn, &*g.rightArrowBtn}, {{&*g.leftArrowBtn, 0}}, false};
         }},
    };
    for (const Case& c : cases) {
        HintRig rig;
        G& g = *rig.level;
        const Shown shown = c.shown(g);
        auto expectShown = [&](bool on, const char* when) {
            for (GameObject* o : shown.animated)
                EXPECT_EQ(rig.animated(*o), on) << c.start << " " << when << ": " << o->name();
            for (auto [o, child] : shown.pointers)
                EXPECT_EQ(o->child(static_cast<std::size_t>(child)).activeSelf(), on)
                    << c.start << " " << when << ": pointer " << child << " of " << o->name();
            if (shown.protector) {
                EXPECT_EQ(g.handleProtector->activeSelf(), on) << c.start;
            }
        };
        rig.call(c.start);
        expectShown(true, "at once");
        // The samples lie 0.1 s either side of the end, more than the one frame of 1/60 s that
        // gameSeconds may overshoot: a 3 s hint is seen at 2.9 and 3.1.
        rig.gameSeconds(c.seconds - 0.1);
        expectShown(true, "just before its end");
        rig.gameSeconds(0.2);
        expectShown(false, "after its end");
        if (c.followUp) {
            EXPECT_TRUE(g.isInvoking(c.followUp)) << c.start << " schedules " << c.followUp;
            // This wait starts 0.1 s after the end, so it passes the due time by as much: for
            // RaceLowTut, 3.1 + 2 = 5.1 against 5.
            rig.gameSeconds(c.followUpAfter);
            const bool followed = std::string(c.followUp) == "startCheckTut"
                                      ? g.checkTut->activeSelf()
                                      : g.downArrowBtn->child(0).activeSelf();
            EXPECT_TRUE(followed) << c.start << " leads to " << c.followUp;
        }
    }
}

TEST(TutorialHints, TheCheckpointHintShowsForFourSeconds) {
    HintRig rig;
    // Started directly here, not as the up arrow hint's follow-up; the samples fall at 3.9 and 4.1
    // s.
    rig.call("startCheckTut");
    EXPECT_TRUE(rig.level->checkTut->activeSelf());
    rig.gameSeconds(3.9);
    EXPECT_TRUE(rig.level->checkTut->activeSelf());
    rig.gameSeconds(0.2);
    EXPECT_FALSE(rig.level->checkTut->activeSelf());
}

TEST(TutorialHints, TheUpArrowHintHoldsThePlaneFourSecondsOfGameTimeAndAPauseExtendsIt) {
    HintRig rig;
    game::gameManager& g = *rig.level;
    // The body must be moving and turning first, or the zero checks below would prove nothing.
    rig.play.body->setVelocity({0.0f, 0.0f, 40.0f});
    rig.play.body->setAngularVelocity({0.0f, 1.0f, 0.0f});
    rig.call("startUpArrowTut");
    EXPECT_TRUE(g.ArrowTutDone);
    EXPECT_EQ(g.planeSpeedMultiplyer, 0);
    EXPECT_EQ(rig.play.body->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(rig.play.body->angularVelocity(), glm::vec3(0.0f));

    rig.gameSeconds(2.0);
    Time::setTimeScale(0.0f);  // paused for ten seconds of real time
    // The game clock stands still at scale 0, so this wait counts real time and leaves the hint's
    // remaining 2 s untouched.
    rig.play.seconds(10.0);
    Time::setTimeScale(1.0f);
    EXPECT_EQ(g.planeSpeedMultiplyer, 0);
    // 2.0 + 1.9 = 3.9 s of game time: still held, although the pause added ten more seconds of
    // frames.
    rig.gameSeconds(1.9);
    EXPECT_EQ(g.planeSpeedMultiplyer, 0);
    rig.gameSeconds(0.2);
    EXPECT_EQ(g.planeSpeedMultiplyer, 1);
}

TEST(TutorialHints, TheTutorialPointRoutineEndsAfterFiveSeconds) {
    HintRig rig;
    const engine::RoutineId id = rig.level->startRoutine("TutorialPoint");
    rig.gameSeconds(4.9);
    EXPECT_TRUE(rig.play.engine().routines().isRunning(id));
    rig.gameSeconds(0.2);
    EXPECT_FALSE(rig.play.engine().routines().isRunning(id));
}
