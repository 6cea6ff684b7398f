/*
 * Checks the components that turn a player's controls, or a target's position, into roll, pitch,
 * yaw, throttle and brake inputs for the flight model. A test puts a plane in a rig, sets axes,
 * buttons or a target, runs physics steps and reads the inputs that reached the flight model.
 * Angles are measured during a step and used by the next one, so some checks need an extra step
 * before the result shows. Input formulas are compared closely, while the full take-off is judged
 * by how high and how near the plane gets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FlightTestSupport.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/KeyValueStore.h"
#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/AeroplaneUserControl4Axis.h"

using namespace engine;
using namespace game;
using flighttest::FlightRig;

namespace {

// A plane 500 up without gravity, flown by the two-axis adapter. The attitude is in degrees, in
// the order pitch, yaw, roll.
struct TwoAxis : FlightRig {
    AeroplaneUserControl2Axis* stick = nullptr;
    explicit TwoAxis(glm::vec3 attitude = glm::vec3(0.0f)) {
        makePlane({0, 500, 0}, false, false);
        plane.transform().setRotation(eulerDegrees(attitude));
        stick = &plane.addComponent<AeroplaneUserControl2Axis>();
    }
    void axis(const char* name, float v) { engine.input().setAxis(name, v); }
};

TEST(TwoAxisAdapter, AStickLeftCentredAsksForLevelFlight) {
    // The inputs are what remains to zero bank and zero pitch: minus the angles, clamped. (A
    // bank of 80 degrees asks for more than a full input.)
    for (const glm::vec3 attitude :
         {glm::vec3(10, 0, -20), glm::vec3(-15, 30, 25), glm::vec3(5, 0, -80)}) {
        // For the first attitude, a z of -20 is a bank of 20 degrees to the right, or 0.349
        // radians, so the roll input must be about -0.349.
        TwoAxis t(attitude);
        t.steps(2);  // the first step measures the angles that the second one reads
        EXPECT_NEAR(t.flight->RollInput(), glm::clamp(-t.flight->RollAngle(), -1.0f, 1.0f), 2e-3f)
            << attitude.z;
        EXPECT_NEAR(t.flight->PitchInput(), -t.flight->PitchAngle(), 2e-3f) << attitude.x;
        EXPECT_EQ(t.flight->YawInput(), 0.0f);
    }
    // 80 degrees are 1.396 radians, so the input of -1.396 is cut to exactly -1.
    TwoAxis banked({5, 0, -80});
    banked.steps(2);
    EXPECT_EQ(banked.flight->RollInput(), -1.0f);
}

TEST(TwoAxisAdapter, TheStickSetsTargetAnglesOf80DegreesOfBankAnd60OfPitch) {
    TwoAxis t;
    t.axis("Horizontal", 0.5f);
    t.axis("Vertical", -0.25f);
    t.steps(1);
    // The plane is level, so nothing is subtracted from the target: half a stick asks for 40
    // degrees, or 0.698 radians, and the pitch for -15 degrees, or -0.262.
    EXPECT_NEAR(t.flight->RollInput(), 0.5f * glm::radians(80.0f), 1e-4f);
    EXPECT_NEAR(t.flight->PitchInput(), -0.25f * glm::radians(60.0f), 1e-4f);
    EXPECT_EQ(t.stick->maxPitchAngle, 60.0f);
}

TEST(TwoAxisAdapter, Fire1HoldsTheAirBrakesAndWindsTheThrottleDown) {
    TwoAxis t;
    // The input is the distance left to the target, so the throttle closes in ever more slowly.
    // With a rate of 0.3 a second, 100 steps of 0.02 seconds bring it to about 0.45, clear of the
    // 0.3 asserted below.
    t.steps(100);  // throttle target 1: it runs up
    const float open = t.flight->Throttle();
    ASSERT_GT(open, 0.3f);
    EXPECT_FALSE(t.flight->AirBrakes());
    t.engine.input().press("Fire1");
    t.steps(1);
    EXPECT_TRUE(t.flight->AirBrakes());
    EXPECT_LT(t.flight->ThrottleInput(), 0.0f);  // target 0: -1 x 0.5 + 0.5
    // With the step above, this makes one second of braking.
    t.steps(49);
    EXPECT_LT(t.flight->Throttle(), open);
    t.engine.input().release("Fire1");
    t.steps(1);
    EXPECT_FALSE(t.flight->AirBrakes());
    // With the target back at 1, the input is again the rest of the way. The tolerance covers the
    // throttle's own change within the step.
    EXPECT_NEAR(t.flight->ThrottleInput(), 1.0f - t.flight->Throttle(), 0.01f);
}

TEST(TwoAxisAdapter, AScriptedSequenceIgnoresTheStickAndHoldsTheNoseUp) {
    TwoAxis t;
    // A full stick would give a pitch input of +1, so the negative value below can't come from it.
    t.axis("Vertical", 1.0f);
    t.flight->checkCutscene = true;
    t.steps(1);
    // -0.3 of a 90 degree range: a target pitch of 27 degrees nose up.
    EXPECT_NEAR(t.flight->PitchInput(), -0.3f * glm::radians(90.0f), 1e-4f);
    // The frame step sets 60 and -0.3; the next physics step sets 90 again before use.
    EXPECT_EQ(t.stick->maxPitchAngle, 60.0f);
    EXPECT_EQ(t.stick->pitch, -0.3f);
}

TEST(TwoAxisAdapter, MoveUpReplacesThePitchButNotTheRoll) {
    TwoAxis t;
    Prefs::setString("move", "up");
    t.axis("Vertical", 1.0f);
    t.axis("Horizontal", 0.5f);
    t.steps(1);
    // Exactly -0.3, not scaled to an angle as in the scripted sequence, where the same -0.3
    // becomes -0.471 radians.
    EXPECT_EQ(t.flight->PitchInput(), -0.3f);
    EXPECT_NEAR(t.flight->RollInput(), 0.5f * glm::radians(80.0f), 1e-4f);
    Prefs::setString("move", "down");
    t.steps(1);
    EXPECT_EQ(t.flight->PitchInput(), 1.0f);  // a full stick: 60 degrees down, clamped
}

TEST(FourAxisAdapter, ReadsEachControlFromItsNamedInput) {
    FlightRig t;
    t.makePlane({0, 500, 0}, false, false);
    auto& adapter = t.plane.addComponent<AeroplaneUserControl4Axis>();
    t.engine.input().setAxis("Mouse X", 0.2f);
    t.engine.input().setAxis("Mouse Y", -0.1f);
    t.engine.input().setAxis("Horizontal", 0.5f);
    t.engine.input().setAxis("Vertical", 0.7f);
    t.engine.input().press("Fire1");
    t.steps(1);
    // Both mouse axes use an 80 degree range here: 0.2 asks for 16 degrees, or 0.279 radians, and
    // -0.1 for -8 degrees, or -0.140.
    EXPECT_NEAR(t.flight->RollInput(), 0.2f * glm::radians(80.0f), 1e-4f);
    EXPECT_NEAR(t.flight->PitchInput(), -0.1f * glm::radians(80.0f), 1e-4f);
    EXPECT_EQ(t.flight->YawInput(), 0.5f);
    EXPECT_EQ(t.flight->ThrottleInput(), 0.7f);  // passed on as it is
    EXPECT_TRUE(t.flight->AirBrakes());
    EXPECT_EQ(adapter.m_Yaw, 0.5f);
    EXPECT_EQ(adapter.m_Throttle, 0.7f);
    EXPECT_TRUE(adapter.m_AirBrakes);
}

struct Autopilot : FlightRig {
    AeroplaneAiControl* pilotAi = nullptr;
    // The base rig is built before this initialiser runs, so its engine can be used. The pilot
    // learns of the target only when a test calls SetTarget.
    GameObject& target = engine.createObject("Target");
    explicit Autopilot(glm::vec3 start, bool gravity = false) {
        makePlane(start, gravity, false);
        pilotAi = &plane.addComponent<AeroplaneAiControl>();
    }
};

TEST(Autopilot, WithoutATargetItSendsNothing) {
    Autopilot t({0, 500, 0});
    t.steps(10);
    EXPECT_EQ(t.flight->RollInput(), 0.0f);
    EXPECT_EQ(t.flight->PitchInput(), 0.0f);
    EXPECT_EQ(t.flight->YawInput(), 0.0f);
    EXPECT_EQ(t.flight->ThrottleInput(), 0.0f);
    EXPECT_EQ(t.flight->Throttle(), 0.0f);
}

TEST(Autopilot, BelowItsTakeOffHeightItOnlyPitchesAndThenItTurnsToo) {
    GameObject* ground = nullptr;
    Autopilot t({0, 1, 0});
    ground = &t.engine.createObject("Ground");
    ground->transform().setPosition({0, -1, 0});
    // The box is 2 high and centred at -1, which puts its top at height 0 and the plane 1 above
    // it.
    ground->addComponent<BoxCollider>().setSize({2000, 2, 2000});
    t.target.transform().setPosition({300, 200, 600});  // right and above
    t.pilotAi->SetTarget(t.target);
    t.steps(1);
    // The target lies to the right, yet no yaw is sent while the plane counts as on the ground.
    EXPECT_EQ(t.flight->YawInput(), 0.0f);
    EXPECT_EQ(t.flight->RollInput(), 0.0f);   // level: auto-levelling adds nothing
    EXPECT_LT(t.flight->PitchInput(), 0.0f);  // nose up, towards the target
    EXPECT_EQ(t.flight->ThrottleInput(), 0.5f);
    EXPECT_FALSE(t.pilotAi->m_TakenOff);

    t.plane.transform().setPosition({0, 100, 0});  // high above the ground
    t.steps(2);  // the altitude is measured, then the autopilot sees it
    EXPECT_TRUE(t.pilotAi->m_TakenOff);
    // Steering begins one step after the take-off is noticed, so the yaw is still zero here.
    EXPECT_EQ(t.flight->YawInput(), 0.0f);
    t.steps(1);
    EXPECT_TRUE(t.pilotAi->m_TakenOff);
    EXPECT_GT(t.flight->YawInput(), 0.0f);  // turning right
    t.pilotAi->Reset();
    EXPECT_FALSE(t.pilotAi->m_TakenOff);
}

TEST(Autopilot, TakesOffFromTheRunwayTowardsATargetAheadAndAbove) {
    Autopilot t({0, 0.05f, 0}, true);
    t.body->setMass(1.2f);
    t.body->setDrag(0.3f);
    t.body->setAngularDrag(0.09f);
    // Wheels of radius 0.4 centred at 0.4 touch down level with the plane's origin, which starts
    // 0.05 above the runway.
    for (const glm::vec3 at : {glm::vec3(-1.5f, 0.4f, -0.3f), glm::vec3(1.5f, 0.4f, -0.3f),
                               glm::vec3(0.0f, 0.4f, 2.5f)}) {
        GameObject& wheel = t.engine.createObject("Wheel", &t.plane);
        wheel.transform().setLocalPosition(at);
        wheel.addComponent<WheelCollider>().setRadius(0.4f);
    }
    t.plane.getComponent<BoxCollider>()->setCenter({0, 1.4f, 0});
    GameObject& ground = t.engine.createObject("Ground");
    ground.transform().setPosition({0, -1, 0});
    ground.addComponent<BoxCollider>().setSize({4000, 2, 4000});
    t.target.transform().setPosition({0, 100, 500});
    t.pilotAi->SetTarget(t.target);

    const float initial =
        glm::length(t.target.transform().position() - t.plane.transform().position());
    float nearest = initial;
    float highest = 0.0f;
    // 50 steps make a second, so this flies for twelve seconds.
    for (int i = 0; i < 50 * 12; ++i) {
        t.steps(1);
        // Keeps the smallest distance, because the plane may fly past the target and be farther
        // away at the end.
        nearest = std::min(
            nearest, glm::length(t.target.transform().position() - t.plane.transform().position()));
        highest = std::max(highest, t.flight->Altitude());
    }
    EXPECT_GT(highest, 20.0f);            // it left the runway
    // The start is about 510 from the target, so it must come within about 127.
    EXPECT_LT(nearest, initial * 0.25f);  // and closed on the target
}

TEST(Autopilot, ItsWanderSeedIsDrawnFromTheEnginesSeededRandomness) {
    auto seedFor = [](std::uint64_t seed) {
        FlightRig t;
        // The seed is set before the component is added, since the value is already drawn when
        // addComponent returns.
        t.engine.random().reseed(seed);
        t.makePlane();
        return t.plane.addComponent<AeroplaneAiControl>().m_RandomPerlin;
    };
    const float a = seedFor(7);
    EXPECT_EQ(a, seedFor(7));
    EXPECT_NE(a, seedFor(8));
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 100.0f);
}

}  // namespace
