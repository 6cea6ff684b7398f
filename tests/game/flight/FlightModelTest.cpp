/*
 * Checks the flight model's physics one step at a time: throttle, engine power, lift, drag,
 * turning torque, angles and altitude, and then the plane's requests, propellers, wheels, fire,
 * camera and sound. A test sets inputs on the rig's pilot, runs steps of 0.02 seconds and reads
 * the flight model, the body, or the force and torque the pilot records. A first step usually
 * comes before a velocity is set, because it starts the model. Table tests build a fresh rig for
 * each case, so no throttle, speed or attitude carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "FlightTestSupport.h"
#include "content/services/Services.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/audio/soundManager.h"
#include "game/world/CameraManager.h"

using namespace engine;
using namespace game;
using flighttest::FlightRig;
using flighttest::FlightTest;

namespace {

// Compares by component, so a failure shows which axis is off. The tolerance is absolute, hence
// the wider ones passed for large values.
void expectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using FlightModel = FlightTest;

TEST_F(FlightModel, APlaneAtRestGetsThrustOnly) {
    makePlane();
    pilot->throttle = 1.0f;
    pilot->pitch = 1.0f;
    pilot->roll = -1.0f;
    steps(1);
    // One step of full throttle input: throttle 0.3 x 0.02; thrust along +z.
    EXPECT_NEAR(flight->Throttle(), 0.006f, 1e-6f);
    expectVec(pilot->force, {0.0f, 0.0f, 0.006f * 80.0f});
    // Full pitch and roll give no torque, because turning scales with forward speed and the plane
    // is standing still.
    expectVec(pilot->torque, glm::vec3(0.0f));
    EXPECT_EQ(flight->ForwardSpeed(), 0.0f);
    expectVec(plane.transform().forward(), {0, 0, 1}, 1e-6f);
}

// Bank and pitch are measured against the nose's direction along the ground. A nose straight up
// has none, so the model must keep its previous angles.
TEST_F(FlightModel, ANoseStraightUpKeepsTheLastAngles) {
    makePlane();
    plane.transform().setRotation(eulerDegrees({10.0f, 0.0f, 20.0f}));
    steps(1);
    const float roll = flight->RollAngle();
    const float pitch = flight->PitchAngle();
    ASSERT_GT(std::abs(roll), 0.1f);
    ASSERT_GT(std::abs(pitch), 0.1f);
    // A turn of 120 degrees about (1, 1, 1), backwards: +z onto +y exactly.
    plane.transform().setRotation(glm::quat(0.5f, -0.5f, -0.5f, -0.5f));
    // Has to hold exactly: with the slightest horizontal part left, the angles would be measured
    // anew. The quaternion's halves are exact in floating point, so no rounding creeps in.
    ASSERT_EQ(plane.transform().forward(), glm::vec3(0, 1, 0));
    steps(1);
    EXPECT_EQ(flight->RollAngle(), roll);
    EXPECT_EQ(flight->PitchAngle(), pitch);
}

TEST(FlightModelCases, AnglesAreRadiansOfBankRightAndNoseDown) {
    struct Case {
        glm::vec3 euler;  // degrees: x pitches the nose down, a negative z banks right
        float roll, pitch;
    };
    // The last case adds a heading of 70 degrees to show that yaw changes neither angle.
    for (const Case c : {Case{{0, 0, -30}, 30, 0}, Case{{0, 0, 45}, -45, 0},
                         Case{{-10, 0, 0}, 0, -10}, Case{{20, 70, 0}, 0, 20}}) {
        FlightRig t;
        t.makePlane();
        t.plane.transform().setRotation(eulerDegrees(c.euler));
        t.steps(1);
        EXPECT_NEAR(t.flight->RollAngle(), glm::radians(c.roll), 1e-4f) << c.euler.z;
        EXPECT_NEAR(t.flight->PitchAngle(), glm::radians(c.pitch), 1e-4f) << c.euler.x;
    }
}

TEST_F(FlightModel, TheThrottleMovesAtItsRateAndStaysWithinItsBounds) {
    makePlane();
    pilot->throttle = 1.0f;
    // 50 steps x 0.02 x 0.3 = 0.3.
    steps(50);  // one second
    EXPECT_NEAR(flight->Throttle(), 0.3f, 1e-5f);
    // Five more seconds would add 1.5 and reach 1.8, so the upper bound must hold it at 1.
    steps(250);
    EXPECT_EQ(flight->Throttle(), 1.0f);
    pilot->throttle = -1.0f;
    // Eight seconds down would take off 2.4, so the lower bound must stop it at 0.
    steps(400);
    EXPECT_EQ(flight->Throttle(), 0.0f);
    // Unclamped, an input of 7 would reach the full throttle within this second instead of 0.3.
    pilot->throttle = 7.0f;  // inputs are clamped to [-1, 1] first
    steps(50);
    EXPECT_NEAR(flight->Throttle(), 0.3f, 1e-5f);
    EXPECT_EQ(flight->ThrottleInput(), 1.0f);
}

TEST_F(FlightModel, TheSpeedUpDoublesEnginePower) {
    makePlane();
    pilot->throttle = 1.0f;
    steps(50);
    const float normal = flight->EnginePower();
    // 0.3 x 80 = 24, so the multiplier of 2 must give 48, and 0 must give no power though the
    // throttle is still open.
    EXPECT_NEAR(normal, 0.3f * 80.0f, 1e-3f);
    level.planeSpeedMultiplyer = 2;
    pilot->throttle = 0.0f;  // hold the throttle where it is
    steps(1);
    EXPECT_NEAR(flight->EnginePower(), 2.0f * normal, 1e-3f);
    level.planeSpeedMultiplyer = 0;
    steps(1);
    EXPECT_EQ(flight->EnginePower(), 0.0f);
}

// Lift is speed squared x 0.002 x a factor that falls from 1 at rest to 0 at the zero-lift speed.
// At 100 of 300 that is 20 x 2/3 = 13.3, and at 299 just 0.6. Beyond the limit the factor stays 0,
// so lift never turns into a downward push, and a zero-lift speed of 0 gives no lift at all.
TEST(FlightModelCases, LiftFallsToZeroAtTheZeroLiftSpeedAndWithoutSpeed) {
    struct Case {
        float speed, zeroLiftSpeed, lift;
    };
    const Case cases[] = {
        {0.0f, 300.0f, 0.0f},
        {100.0f, 300.0f, 100.0f * 100.0f * 0.002f * (200.0f / 300.0f)},
        {299.0f, 300.0f, 299.0f * 299.0f * 0.002f * (1.0f / 300.0f)},
        {300.0f, 300.0f, 0.0f},
        {350.0f, 300.0f, 0.0f},
        {100.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        FlightRig t;
        t.makePlane();
        t.flight->m_ZeroLiftSpeed = c.zeroLiftSpeed;
        t.steps(1);  // starts the flight model
        t.body->setVelocity({0.0f, 0.0f, c.speed});
        t.steps(1);
        // No throttle: the only force is lift, straight up while flying straight ahead.
        expectVec(t.pilot->force, {0.0f, c.lift, 0.0f}, 1e-3f);
        EXPECT_NEAR(t.flight->ForwardSpeed(), c.speed, 1e-3f) << c.speed;
    }
}

TEST_F(FlightModel, DragGrowsWithSpeedAndTheAirBrakesAndTurningDragWithForwardSpeed) {
    makePlane();
    // Set before the first step so that the model starts with these values as its base. It goes on
    // using them: the braked check below starts from 0.5 again, not from the 0.6 of the step
    // before.
    body->setDrag(0.5f);
    body->setAngularDrag(0.04f);
    steps(1);
    body->setVelocity({0.0f, 0.0f, 100.0f});
    steps(1);
    EXPECT_NEAR(body->drag(), 0.5f + 100.0f * 0.001f, 1e-4f);
    EXPECT_NEAR(body->angularDrag(), 0.04f * 100.0f, 1e-3f);
    // Read before the braking step, because drag has already slowed the body below 100.
    const float speed = glm::length(body->velocity());
    pilot->airBrakes = true;
    steps(1);
    EXPECT_TRUE(flight->AirBrakes());
    // The brakes triple the whole sum, the base drag included.
    EXPECT_NEAR(body->drag(), (0.5f + speed * 0.001f) * 3.0f, 1e-3f);
}

TEST_F(FlightModel, TurningTorqueScalesWithForwardSpeed) {
    makePlane();
    steps(1);
    pilot->pitch = 0.5f;
    pilot->roll = 0.25f;
    pilot->yaw = -1.0f;
    body->setVelocity({0.0f, 0.0f, 50.0f});
    steps(1);
    // Level flight: right (1,0,0), up (0,1,0), forward (0,0,1); no bank, aero factor 1.
    expectVec(pilot->torque, glm::vec3(0.5f, -1.0f * 0.2f, -0.25f) * 50.0f, 1e-3f);
}

TEST_F(FlightModel, PlaneRaceSetsPowerAndPropellerRateFromTheSlider) {
    makePlane();
    auto& slider = engine.createObject("Race").addComponent<Slider>();
    // The range reaches below zero so that -3 arrives at PlaneRace uncut.
    slider.minValue = -10.0f;
    slider.maxValue = 100.0f;
    steps(1);
    struct Case {
        float value;
        int num;
    };
    for (const Case c : {Case{5, 7}, Case{20, 9}, Case{50, 6}, Case{0, 1}, Case{-3, 42}}) {
        // 42 and the kinematic body are set again for each value, so a call that leaves either
        // alone can be told from one that sets it. For -3 the 42 must survive.
        flight->num = 42;
        body->setIsKinematic(true);
        slider.setValue(c.value);
        flight->PlaneRace(slider);
        EXPECT_EQ(flight->num, c.num) << c.value;
        EXPECT_EQ(flight->m_MaxEnginePower, c.value);
        EXPECT_EQ(body->isKinematic(), !(c.value > 0.0f)) << c.value;
    }
}

// Both runs have gravity on. With power the body must be free after the respawn, and without it
// the body must be kinematic, which keeps gravity from moving it.
TEST(FlightModelCases, ARespawnTeleportsWithPowerAndHoldsThePlaneWithout) {
    for (const float power : {80.0f, 0.0f}) {
        FlightRig t;
        t.makePlane({100, 200, 300}, true);
        t.steps(5);
        t.plane.transform().setRotation(eulerDegrees({0, 45, 30}));
        t.flight->m_MaxEnginePower = power;
        t.flight->spawnPos = {10, 20, 30};
        t.flight->respawnPosition = true;
        // Slowed down so that the return to 1 can be seen.
        Time::setTimeScale(0.5f);
        t.steps(1);
        EXPECT_FALSE(t.flight->respawnPosition);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(t.engine.log().contains("Inside Respawn Position"));
        expectVec(t.plane.transform().position(), {10, 20, 30});
        EXPECT_EQ(t.plane.transform().rotation(), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(t.body->isKinematic(), power <= 0.0f) << power;
        EXPECT_FLOAT_EQ(t.body->angularDrag(), 0.05f);
        // One second is enough for a free plane to drop clearly below its spawn height.
        t.steps(50);
        if (power > 0.0f) {
            EXPECT_LT(t.plane.transform().position().y, 20.0f);  // free again: it falls
        } else {
            expectVec(t.plane.transform().position(), {10, 20, 30});  // frozen in place
        }
    }
}

// At height 50 the ray starts at 40 and hits the ground after 40, and adding the 10 back gives 50.
// At height 5 it starts at -5, under the ground, so the world height is used. The ground's top is
// at 0, which is why both ways give the same number.
TEST(FlightModelCases, AltitudeIsTheRayDistanceToTheGroundOrTheWorldHeight) {
    struct Case {
        bool ground;
        float height, altitude;
    };
    // The ray starts 10 below the plane: closer to the ground than that, it starts under it.
    for (const Case c :
         {Case{true, 50, 50}, Case{true, 11, 11}, Case{true, 5, 5}, Case{false, 123, 123}}) {
        FlightRig t;
        if (c.ground) {
            GameObject& ground = t.engine.createObject("Ground");
            ground.transform().setPosition({0, -1, 0});
            ground.addComponent<BoxCollider>().setSize({1000, 2, 1000});
        }
        t.makePlane({0, c.height, 0});
        t.steps(1);
        EXPECT_NEAR(t.flight->Altitude(), c.altitude, 1e-3f) << c.height;
    }
}

// A slot's angle is num x rot, and rot grows by one after it. Starting at 1, the left fan gets 2 x
// 1 = 2 and the right 2 x 2 = 4, leaving 3. The angle is set, not added: with the left slot empty,
// the right gets 2 x 3 = 6 and not 10.
TEST_F(FlightModel, PropellersTurnByTheirCountAndEachFilledSlotAdvancesIt) {
    makePlane();
    GameObject& left = engine.createObject("Left", &plane);
    GameObject& right = engine.createObject("Right", &plane);
    flight->fans = {Handle<GameObject>(left), Handle<GameObject>(right)};
    flight->num = 2;
    steps(1);
    EXPECT_NEAR(left.transform().localEulerAngles().z, 2.0f, 1e-3f);
    EXPECT_NEAR(right.transform().localEulerAngles().z, 4.0f, 1e-3f);
    EXPECT_EQ(flight->rot, 3);
    flight->fans[0] = nullptr;  // an empty slot is skipped
    steps(1);
    EXPECT_NEAR(right.transform().localEulerAngles().z, 6.0f, 1e-3f);
    EXPECT_EQ(flight->rot, 4);
}

TEST_F(FlightModel, RestAndCityRequestsPlaceThePlaneOnTheNextFrame) {
    makePlane({50, 60, 70});
    steps(1);
    plane.transform().setRotation(eulerDegrees({0, 90, 0}));
    flight->restPosition = true;
    steps(1);
    EXPECT_FALSE(flight->restPosition);
    // A rest request replaces x alone and straightens the plane; y and z stay.
    expectVec(plane.transform().localPosition(), {-589.4001f, 60, 70}, 1e-2f);
    EXPECT_EQ(plane.transform().rotation(), glm::quat(1, 0, 0, 0));
    flight->enteredCity = true;
    steps(1);
    EXPECT_FALSE(flight->enteredCity);
    // A city request replaces y alone, so x still holds the value from the rest request.
    expectVec(plane.transform().localPosition(), {-589.4001f, 324, 70}, 1e-2f);
}

TEST_F(FlightModel, ImmobilizedTheThrottleWindsDownUntilReset) {
    makePlane();
    pilot->throttle = 1.0f;
    // Four seconds would give 1.2, so the throttle is sure to be at its bound.
    steps(200);
    ASSERT_NEAR(flight->Throttle(), 1.0f, 1e-5f);
    flight->Immobilize();
    steps(50);
    // While immobilized, the pilot's full input is replaced by -0.5: one second takes off 0.15 and
    // leaves 0.85.
    EXPECT_NEAR(flight->Throttle(), 1.0f - 0.5f * 0.3f, 1e-4f);
    EXPECT_EQ(flight->ThrottleInput(), -0.5f);
    flight->Reset();
    // The pilot still asks for 1, so a second adds up to 0.3 and the bound stops it at 1.
    steps(50);
    EXPECT_NEAR(flight->Throttle(), 1.0f, 1e-4f);
}

// Wheels are put at three depths: on the plane itself, on a child and on a grandchild. The one on
// the plane must stay without torque, and the other two show that the search goes below the direct
// children.
TEST_F(FlightModel, StartingTurnsTheWheelMotorsBelowTheChildrenOnly) {
    makePlane();
    auto& own = plane.addComponent<WheelCollider>();
    GameObject& gear = engine.createObject("Gear", &plane);
    GameObject& strut = engine.createObject("Strut", &gear);
    auto& direct = gear.addComponent<WheelCollider>();
    auto& deep = strut.addComponent<WheelCollider>();
    steps(1);
    EXPECT_EQ(own.motorTorque(), 0.0f);
    EXPECT_FLOAT_EQ(direct.motorTorque(), 0.18f);
    EXPECT_FLOAT_EQ(deep.motorTorque(), 0.18f);
}

TEST(FlightModelCases, ABurningLevelOfModeOneLightsTheFirstEngineAndArmsTheSecond) {
    for (const int mode : {1, 2}) {
        FlightRig t;
        t.engine.store().setInt("playMode", mode);
        // Both modes' first levels are marked as burning, so the mode alone decides the outcome
        // and mode 2 can't pass just for lack of a burning level.
        t.level.levels[0].burningEngine = true;
        t.level.Mode2Levels[0].burningEngine = true;
        t.makePlane();
        GameObject& fire = t.engine.createObject("Fire", &t.plane);
        fire.setActive(false);
        t.flight->burnParticles[0] = fire;
        t.steps(1);
        const bool burning = mode == 1;
        EXPECT_EQ(fire.activeSelf(), burning) << mode;
        EXPECT_EQ(t.flight->burnSecndEng, burning);
        EXPECT_EQ(t.level.AllowCutBurn, burning);
        EXPECT_EQ(t.level.shakePlaneonBtns, burning);
    }
}

TEST_F(FlightModel, ThePlaneMovesTheChasePivotToItsOffset) {
    GameObject& cameras = engine.createObject("Cameras");
    GameObject& pivot = engine.createObject("Pivot", &cameras);
    // The pivot is in place before the plane's first step, which moves it.
    cameras.addComponent<CameraManager>().pivotPos = pivot;
    makePlane();
    flight->camposX = 0.5f;
    flight->camposY = 2.5f;
    flight->camposZ = -1.0f;
    steps(1);
    // The offset is written as a local position, relative to the pivot's parent.
    expectVec(pivot.transform().localPosition(), {0.5f, 2.5f, -1.0f});
    const auto& lines = engine.log().lines();
    std::vector<std::string> said;
    for (const LogLine& l : lines)
        if (l.text.starts_with("Pos should")) said.push_back(l.text);
    // The whole list is compared, so a repeated, dropped or swapped message fails.
    EXPECT_EQ(said, (std::vector<std::string>{"Pos should be change", "Pos should not be change"}));
}

TEST_F(FlightModel, WithoutEnginePowerTheLowEngineClipGoesToTheSoundManager) {
    // Without the services there would be no sound manager for the checks below to read.
    content::ensureServices(engine);
    makePlane();
    flight->lowEngineSound = makeClip("engine-low");
    flight->m_MaxEnginePower = 0.0f;
    // Set by hand, so the first step can show that it stays and the second, with power, that it is
    // released.
    body->setIsKinematic(true);
    steps(1);
    EXPECT_EQ(soundManager::instance->LowEngineSoundSource->clip, flight->lowEngineSound);
    EXPECT_TRUE(body->isKinematic());  // no power: the kinematic state is left alone
    flight->m_MaxEnginePower = 10.0f;
    steps(1);
    EXPECT_FALSE(body->isKinematic());
}

}  // namespace
