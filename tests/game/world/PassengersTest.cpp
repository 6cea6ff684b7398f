// Passengers walking to their ladders, boarding, and their reset.
#include <gtest/gtest.h>

#include "engine/render/Components.h"
#include "game/world/PassengerWalk.h"
#include "game/world/PassengersRespawn.h"
#include "game/world/WorldRig.h"
#include "game/world/detectLadder.h"
#include "game/world/turnandDetectLadder.h"

using namespace engine;
using namespace game;
using worldtest::WorldRig;

namespace {

// A passenger on a kinematic body with a trigger box, as the levels build it.
template <class Detector>
GameObject& passenger(WorldRig& rig, glm::vec3 at, float heading = 0.0f) {
    GameObject& go = rig.engine.createObject("Passenger");
    go.transform().setPosition(at);
    go.transform().setEulerAngles({0, heading, 0});
    // With a kinematic body and no gravity the passenger stays where a test puts it, and trigger
    // contacts come from setPosition alone.
    auto& body = go.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);
    auto& box = go.addComponent<BoxCollider>();
    box.setSize({0.6f, 1.8f, 0.6f});
    box.setIsTrigger(true);
    // The walk is on before the detector is added, so a later false can only come from the
    // detector.
    go.addComponent<Animator>().setBool("walking", true);
    go.addComponent<Detector>();
    return go;
}

// Moves the passenger through four places, one step at each: clear of both triggers at 400, in the
// ladder at 500, clear again at 550, and in the end trigger at 600. Leaving the ladder is what
// restarts the walk.
template <class Detector>
void checkLadder() {
    WorldRig rig;
    rig.trigger("Steps", {0, 0, 500}, {4, 4, 4}, "Ladder");
    rig.trigger("Top", {0, 0, 600}, {4, 4, 4}, "ladderend");
    GameObject& p = passenger<Detector>(rig, {0, 0, 400});
    // The passenger is destroyed at the end, so its fate is read through a handle, which turns
    // false. The plain references p and anim must not be used after that.
    const Handle<GameObject> handle(p);
    // A first step outside both triggers, so that the next move counts as entering one.
    rig.steps(1);
    Animator& anim = *p.getComponent<Animator>();
    p.transform().setPosition({0, 0, 500});
    rig.steps(1);
    EXPECT_FALSE(anim.getBool("walking"));
    p.transform().setPosition({0, 0, 550});
    rig.steps(1);
    EXPECT_TRUE(anim.getBool("walking"));
    p.transform().setPosition({0, 0, 600});
    rig.steps(1);
    EXPECT_FALSE(handle);  // aboard
}

TEST(Passengers, ALadderStopsTheWalkAndItsEndTakesThePassengerAboard) {
    checkLadder<detectLadder>();
    checkLadder<turnandDetectLadder>();
}

TEST(Passengers, ATurnPointTurnsToHeading90KeepingTheTilt) {
    WorldRig rig;
    rig.trigger("Turn", {0, 0, 500}, {4, 4, 4}, "turnPoint");
    GameObject& p = passenger<turnandDetectLadder>(rig, {0, 0, 400}, 10.0f);
    // Replaces the heading given above with a full set of angles. The tilts of 5 and 3 are there
    // to show that only the heading is overwritten.
    p.transform().setEulerAngles({5, 10, 3});
    rig.steps(1);
    p.transform().setPosition({0, 0, 500});
    rig.steps(1);
    const glm::vec3 angles = p.transform().eulerAngles();
    EXPECT_NEAR(angles.x, 5.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 90.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 3.0f, 1e-3f);

    Animator& anim = *p.getComponent<Animator>();
    // The flag is raised by hand, because this part checks only that disableTurn clears it.
    anim.setBool("rightTurn", true);
    p.getComponent<turnandDetectLadder>()->disableTurn();
    EXPECT_FALSE(anim.getBool("rightTurn"));
}

TEST(Passengers, TheWalkFollowsTheAnimatorsWalkingState) {
    WorldRig rig;
    GameObject& p = passenger<detectLadder>(rig, {0, 0, 0}, 90.0f);  // heading along +x
    p.addComponent<PassengerWalk>();
    rig.seconds(1.0);
    // The walk covers 1.4 m in a second along the heading, at constant height.
    EXPECT_NEAR(p.transform().position().x, 1.4f, 0.05f);
    EXPECT_NEAR(p.transform().position().y, 0.0f, 1e-4f);
    p.getComponent<Animator>()->setBool("walking", false);  // on a ladder: climbs
    rig.seconds(1.0);
    // Climbing adds 0.8 m forward (1.4 to 2.2) and 0.8 m up in a second, a slope of 45 degrees.
    // The tolerance of 0.05 allows for a frame or so of difference.
    EXPECT_NEAR(p.transform().position().x, 2.2f, 0.05f);
    EXPECT_NEAR(p.transform().position().y, 0.8f, 0.05f);
}

TEST(Passengers, TheResetPutsEveryRemainingPassengerBackAtTheStart) {
    WorldRig rig;
    GameObject& group = rig.engine.createObject("Passengers");
    auto& reset = group.addComponent<PassengersRespawn>();
    for (int i = 0; i < 3; ++i) {
        GameObject& p = rig.engine.createObject("P" + std::to_string(i), &group);
        p.transform().setPosition({float(i), 0, 10});
        p.transform().setEulerAngles({0, 30.0f * float(i), 0});
        reset.Passenger.emplace_back(p);
        // The start objects are created without a pose. The component fills them from the
        // passengers during the first step, so the passengers must be placed before it.
        reset.PassengerPos.emplace_back(rig.engine.createObject("Start" + std::to_string(i)));
    }
    rig.steps(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reset.PassengerPos[static_cast<std::size_t>(i)]->transform().position(),
                  glm::vec3(float(i), 0, 10));
    for (const auto& p : reset.Passenger) p->transform().setPosition({50, 3, 60});
    // The list keeps its entry for the destroyed passenger, and the reset has to pass over it and
    // still restore the one after it.
    rig.engine.destroy(*reset.Passenger[1]);  // this one boarded
    rig.steps(1);
    // Hiding the group is what triggers the reset; the positions are checked with no further step.
    group.setActive(false);
    EXPECT_EQ(reset.Passenger[0]->transform().position(), glm::vec3(0, 0, 10));
    EXPECT_EQ(reset.Passenger[2]->transform().position(), glm::vec3(2, 0, 10));
    EXPECT_NEAR(reset.Passenger[2]->transform().eulerAngles().y, 60.0f, 1e-3f);
}

}  // namespace
