// Checkpoints, their chain, boost rings and the finish volume.
#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "game/world/BoosterChecked.h"
#include "game/world/CheckBooster.h"
#include "game/world/CheckMe.h"
#include "game/world/WorldRig.h"
#include "game/world/enterCheckPoint.h"
#include "game/world/levelFinish.h"

using namespace engine;
using namespace game;
using worldtest::WorldRig;

namespace {

// Raw pointers into the rig's world, so a Ring must not be used after the rig it was made with is
// gone.
struct Ring {
    GameObject* object;
    enterCheckPoint* counter;
    GameObject* particles;
};

// Hangs the particles under the trigger and leaves them hidden, so a test that later finds them
// active knows the counter switched them on.
Ring checkpointAt(WorldRig& rig, const std::string& name, glm::vec3 at) {
    GameObject& go = rig.trigger(name, at);
    auto& counter = go.addComponent<enterCheckPoint>();
    GameObject& particles = rig.hidden("Particles", &go);
    counter.particles = particles;
    return {&go, &counter, &particles};
}

TEST(Checkpoints, FlyingThroughTheSameCheckpointTwiceCountsTwo) {
    WorldRig rig;
    const Ring ring = checkpointAt(rig, "Checkpoint1", {0, 50, 1000});
    rig.steps(1);
    rig.flyThrough({0, 50, 1000});
    // Only the collector counts: the fuselage flew through too.
    EXPECT_EQ(rig.level->checkPointsCollected, 1);
    EXPECT_TRUE(ring.particles->activeSelf());
    EXPECT_TRUE(rig.sounds().checkPointSoundSource->activeSelf());
    rig.seconds(0.5);  // the sound object goes 0.4 s after the pass
    EXPECT_FALSE(rig.sounds().checkPointSoundSource->activeSelf());

    rig.flyThrough({0, 50, 1000});
    EXPECT_EQ(rig.level->checkPointsCollected, 2);
    EXPECT_TRUE(ring.object->activeSelf());  // it never switches itself off
}

TEST(Checkpoints, TheFuelLowMessageFollowsTheCountOnlyInMode2Level3) {
    struct Case {
        int mode, level;
        bool drives;
    } cases[] = {{2, 3, true}, {1, 3, false}, {2, 2, false}, {2, 0, false}};
    // Only the first case has both values right. Each of the others keeps either the mode or the
    // level and changes the other, so a condition on one value alone would fail here. Each case
    // builds its own rig, because the message depends on a running count.
    for (const Case& c : cases) {
        WorldRig rig(c.mode, c.level);
        checkpointAt(rig, "Ring", {0, 50, 1000});
        rig.steps(1);
        std::vector<bool> shown;
        for (int pass = 1; pass <= 5; ++pass) {
            rig.flyThrough({0, 50, 1000});
            shown.push_back(rig.level->fuelLowMsg->activeSelf());
        }
        // Entry n - 1 holds the state after pass n: the message is up after the third pass and
        // down again after the fourth.
        const std::vector<bool> expected =
            c.drives ? std::vector<bool>{false, false, true, false, false}
                     : std::vector<bool>{false, false, false, false, false};
        EXPECT_EQ(shown, expected) << "mode " << c.mode << " level " << c.level;
    }
}

TEST(Checkpoints, WithoutASoundManagerTheRingCountsNothing) {
    WorldRig rig;
    checkpointAt(rig, "Checkpoint1", {0, 50, 1000});
    // Destroyed before the first step, so the manager is gone by the time the plane reaches the
    // ring.
    rig.engine.destroy(game::soundManager::instance->gameObject());
    rig.steps(1);
    rig.flyThrough({0, 50, 1000});
    EXPECT_EQ(rig.level->checkPointsCollected, 0);
}

// The chain: the marker ahead appears at once, the one passed goes after the link's wait.
template <class Link>
void checkChain(double wait) {
    // Link has to offer prevCheckpoint and nextCheckpoint. The wait is in seconds and must exceed
    // 0.06, or the first waiting time below is no longer positive.
    WorldRig rig;
    GameObject& passed = rig.trigger("Marker1", {0, 50, 1000});
    GameObject& ahead = rig.hidden("Marker2");
    auto& link = passed.addComponent<Link>();
    link.prevCheckpoint = passed;
    link.nextCheckpoint = ahead;
    rig.steps(1);

    rig.collector->setActive(false);
    rig.moveTo({0, 50, 1000});  // the fuselage alone is not the plane's collector
    EXPECT_FALSE(ahead.activeSelf());
    rig.collector->setActive(true);
    rig.steps(1);  // the collector comes back inside: it enters
    EXPECT_TRUE(ahead.activeSelf());
    // Brackets the wait from both sides: for 1.0 the passed marker is still there after 0.94 s and
    // gone after 1.04 s; for 2.5 the readings fall at 2.44 s and 2.54 s.
    rig.seconds(wait - 0.06);
    EXPECT_TRUE(passed.activeSelf());
    rig.seconds(0.1);
    EXPECT_FALSE(passed.activeSelf());
}

TEST(CheckpointChain, CheckMeShowsTheNextAtOnceAndHidesThePassedOneASecondLater) {
    checkChain<CheckMe>(1.0);
}

TEST(CheckpointChain, CheckBoosterWaitsTwoAndAHalfSeconds) {
    checkChain<CheckBooster>(2.5);
}

TEST(CheckpointChain, WhilePausedThePassedMarkerStays) {
    WorldRig rig;
    GameObject& passed = rig.trigger("Marker1", {0, 50, 1000});
    GameObject& ahead = rig.hidden("Marker2");
    auto& link = passed.addComponent<CheckMe>();
    link.prevCheckpoint = passed;
    link.nextCheckpoint = ahead;
    rig.steps(1);
    rig.moveTo({0, 50, 1000});
    rig.engine.clock().setTimeScale(0.0);
    // Five seconds is well beyond the one-second wait, so the marker stays only if the wait runs
    // on scaled time.
    rig.seconds(5.0);
    EXPECT_TRUE(passed.activeSelf());
    rig.engine.clock().setTimeScale(1.0);
    // The wait has to carry on once time runs again, not be lost through the pause.
    rig.seconds(1.1);
    EXPECT_FALSE(passed.activeSelf());
}

TEST(BoostRings, TheEffectPlaysForTwoSecondsThenEffectAndRingGo) {
    WorldRig rig;
    GameObject& ring = rig.trigger("BoostRing", {0, 50, 1000});
    GameObject& effect = rig.hidden("Effect", &ring);
    auto& booster = ring.addComponent<BoosterChecked>();
    booster.boostedParticle = effect;
    booster.Booster = ring;
    rig.steps(1);
    rig.moveTo({0, 50, 1000});
    EXPECT_TRUE(effect.activeSelf());
    rig.seconds(1.9);
    EXPECT_TRUE(ring.activeSelf());
    rig.seconds(0.2);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_FALSE(ring.activeSelf());
}

TEST(Finish, AnythingEnteringCompletesTheLevelAndHidesTheMarker) {
    WorldRig rig(1, 0);
    GameObject& gate = rig.trigger("Gate", {0, 50, 1000}, {100, 60, 20});
    GameObject& marker = rig.engine.createObject("Marker");
    gate.addComponent<levelFinish>().cmpltImg = marker;
    // Starts true so that the false read below marks a change made during the flight.
    rig.level->fuel = true;
    rig.collector->setActive(false);  // the fuselage alone enters
    rig.steps(1);
    rig.moveTo({0, 50, 1000});
    EXPECT_FALSE(rig.level->fuel);
    EXPECT_FALSE(marker.activeSelf());
    // The fallback of 1 differs from the expected 2, so a level number that was never written
    // fails the check.
    EXPECT_EQ(Prefs::getInt("Level", 1), 2);  // the completion opened the next level
}

}  // namespace
