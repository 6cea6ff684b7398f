/*
 * Checks how a single rigid body moves under gravity, drag, forces, torque, the kinematic switch
 * and poses set from outside. Typically a test makes a ball, changes it through its Rigidbody or
 * its Transform, runs a set number of 0.02 s steps and compares the outcome with a value worked
 * out by hand. Some effects must show at once and others only after a step, so the place of
 * steps() between the calls matters. Where gravity would blur the effect, the ball is made without
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;

namespace {

constexpr float kTolerance = 1e-4f;

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using RigidbodyMotion = PhysicsTest;

// Fifty steps give 9.81 m/s and a fall of 9.81 × 0.0004 × 50 × 51 / 2 = 5.003 m. Moving before
// updating the velocity would put 49 in place of 51 and give 4.807 m, so the test pins that order
// too.
TEST_F(RigidbodyMotion, FallsUnderGravityStepByStep) {
    Rigidbody& rb = ball("Ball", {0.0f, 100.0f, 0.0f});
    constexpr int n = 50;
    steps(n);
    // Velocity first, then position: y_n = y_0 − g Δt² n (n + 1) / 2.
    const float dt = static_cast<float>(kStep);
    expectNear(rb.velocity(), {0.0f, -kGravity * dt * n, 0.0f});
    const float fallen = kGravity * dt * dt * n * (n + 1) / 2.0f;
    // Ten times the usual tolerance, because rounding adds up over fifty additions to a height
    // near 100.
    EXPECT_NEAR(rb.transform().position().y, 100.0f - fallen, 1e-3f);
    EXPECT_EQ(rb.position(), rb.transform().position());
}

TEST_F(RigidbodyMotion, GravityIsSettableAndCanBeSwitchedOffPerBody) {
    EXPECT_EQ(Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    Rigidbody& falling = ball("Falling", {0.0f, 50.0f, 0.0f});
    Rigidbody& floating = ball("Floating", {10.0f, 50.0f, 0.0f}, false);
    // Both balls exist before the change, so this also shows that gravity is read as the steps
    // run: ten steps at 1 m/s² give 0.2 m/s.
    Physics::setGravity({1.0f, 0.0f, 0.0f});
    steps(10);
    expectNear(falling.velocity(), {0.2f, 0.0f, 0.0f});
    expectNear(floating.velocity(), glm::vec3(0.0f));
    floating.setUseGravity(true);
    steps(1);
    expectNear(floating.velocity(), {0.02f, 0.0f, 0.0f});
}

struct DragCase {
    float drag;
    int steps;
};

class LinearDrag : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(LinearDrag, ScalesVelocityByOneMinusDragTimesStepEachStep) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f}, false);
    const glm::vec3 start(10.0f, 0.0f, -5.0f);
    rb.setVelocity(start);
    rb.setDrag(GetParam().drag);
    steps(GetParam().steps);
    // Each step multiplies the velocity by 1 − drag × 0.02, floored at zero. Drag 0.5 over 40
    // steps leaves 0.99^40 = 0.669, so 10 m/s becomes 6.69. Drag 80 gives 1 − 1.6 = −0.6, which
    // the floor turns into 0.
    const double factor = std::pow(std::max(0.0, 1.0 - GetParam().drag * kStep), GetParam().steps);
    expectNear(rb.velocity(), start * static_cast<float>(factor));
}

INSTANTIATE_TEST_SUITE_P(Drags, LinearDrag,
                         ::testing::Values(DragCase{0.0f, 30}, DragCase{0.5f, 40},
                                           DragCase{3.0f, 25}, DragCase{49.0f, 3},
                                           // drag × Δt above 1: stopped at once, not reversed
                                           DragCase{80.0f, 1}));

TEST_F(RigidbodyMotion, AngularDragScalesSpinTheSameWay) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f}, false);
    EXPECT_FLOAT_EQ(rb.angularDrag(), 0.05f);
    // Its length, about 3.16, is under the default limit of 7, so drag alone changes it.
    const glm::vec3 spin(0.0f, 3.0f, 1.0f);
    rb.setAngularVelocity(spin);
    steps(20);
    expectNear(rb.angularVelocity(), spin * static_cast<float>(std::pow(1.0 - 0.05 * kStep, 20)));
    rb.setAngularDrag(4.0f);
    const glm::vec3 before = rb.angularVelocity();
    steps(10);
    expectNear(rb.angularVelocity(), before * static_cast<float>(std::pow(1.0 - 4.0 * kStep, 10)));
    // Bullet's own damping plays no part: no drag, no change.
    rb.setAngularDrag(0.0f);
    const glm::vec3 held = rb.angularVelocity();
    steps(10);
    expectNear(rb.angularVelocity(), held);
}

TEST_F(RigidbodyMotion, SpinIsLimitedToMaxAngularVelocity) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f}, false);
    rb.setAngularDrag(0.0f);
    rb.setAngularVelocity({0.0f, 0.0f, 20.0f});
    EXPECT_FLOAT_EQ(rb.angularVelocity().z, 20.0f);  // limited when the step runs
    steps(1);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 7.0f, kTolerance);
    rb.setMaxAngularVelocity(50.0f);
    // The last step left the spin at 7, so it is set again to see 20 pass under the higher limit.
    rb.setAngularVelocity({0.0f, 0.0f, 20.0f});
    steps(1);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 20.0f, kTolerance);
}

TEST_F(RigidbodyMotion, KinematicSwitchTakesEffectAtOnce) {
    Rigidbody& rb = ball("Ball", {0.0f, 50.0f, 0.0f});
    steps(10);
    ASSERT_LT(rb.velocity().y, -1.0f);
    const glm::vec3 heldAt = rb.position();

    rb.setIsKinematic(true);
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
    // The force must have no effect now, nor be kept for later: the first dynamic step at the end
    // shows gravity alone.
    rb.addForce({0.0f, 1000.0f, 0.0f});
    steps(5);
    expectNear(rb.position(), heldAt);

    // A kinematic body follows its transform, and others meet it there.
    rb.transform().setPosition({5.0f, 20.0f, 0.0f});
    steps(1);
    expectNear(rb.position(), {5.0f, 20.0f, 0.0f});
    RaycastHit hit;
    // The ray starts at y = 30 and meets the ball's top at 20.5, hence 9.5. It would miss a shape
    // left at the old x = 0.
    ASSERT_TRUE(Physics::raycast({5.0f, 30.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // Dynamic again: it starts from rest, so one step gives exactly one step of gravity.
    rb.setIsKinematic(false);
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
    steps(1);
    expectNear(rb.velocity(), {0.0f, -kGravity * static_cast<float>(kStep), 0.0f});
}

// The ball starts at rest, so both changes are also its whole velocity. Continuous modes leave the
// first at zero; instant ones have the same value in both.
struct ForceCase {
    ForceMode mode;
    glm::vec3 input;
    glm::vec3 changeBeforeStep;  // seen at once
    glm::vec3 changeAfterStep;   // after the one step
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirModeSays) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f}, false);
    // A mass other than 1 tells the modes that divide by it from those that do not: a force of 4
    // gives 4 / 2 × 0.02 = 0.04, an acceleration of 4 gives 0.08.
    rb.setMass(2.0f);
    rb.addForce(GetParam().input, GetParam().mode);
    expectNear(rb.velocity(), GetParam().changeBeforeStep);
    steps(1);
    expectNear(rb.velocity(), GetParam().changeAfterStep);
    // Continuous forces are cleared after the step they acted in.
    EXPECT_EQ(rb.pendingForce(), glm::vec3(0.0f));
    // A force that stayed on would add 0.04 m/s in each of these steps and end at 0.16.
    steps(3);
    expectNear(rb.velocity(), GetParam().changeAfterStep);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(
        // Δv = F / m × Δt
        ForceCase{ForceMode::Force, {4.0f, 0.0f, -2.0f}, {}, {0.04f, 0.0f, -0.02f}},
        // Δv = a × Δt
        ForceCase{ForceMode::Acceleration, {4.0f, 0.0f, 0.0f}, {}, {0.08f, 0.0f, 0.0f}},
        // Δv = J / m, at once
        ForceCase{ForceMode::Impulse, {4.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
        ForceCase{ForceMode::VelocityChange,
                  {0.0f, 3.0f, 0.0f},
                  {0.0f, 3.0f, 0.0f},
                  {0.0f, 3.0f, 0.0f}}));

TEST_F(RigidbodyMotion, TorqueTurnsTheBodyThroughItsInertia) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f}, false);
    rb.setAngularDrag(0.0f);
    // A solid ball of radius 0.5 and mass 1: I = 2/5 m r² = 0.1.
    rb.addTorque({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(rb.pendingTorque(), glm::vec3(0.0f, 0.5f, 0.0f));
    steps(1);
    expectNear(rb.angularVelocity(), {0.0f, 0.5f / 0.1f * 0.02f, 0.0f});
    // The spin holds at 0.1 rad/s: the torque acted in one step only, and drag is off.
    steps(2);
    expectNear(rb.angularVelocity(), {0.0f, 0.1f, 0.0f});
}

TEST_F(RigidbodyMotion, RelativeForceIsGivenInTheBodysOwnFrame) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f}, false);
    rb.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // its forward (+z) is world +x
    steps(1);
    rb.addRelativeForce({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    expectNear(rb.velocity(), {1.0f, 0.0f, 0.0f});
}

TEST_F(RigidbodyMotion, ATeleportByTransformIsPickedUpAndKeepsTheVelocity) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f}, false);
    rb.setVelocity({1.0f, 0.0f, 0.0f});
    steps(2);
    // The next step takes up the new position and moves on from it at once: 50 + 1 × 0.02 = 50.02.
    rb.transform().setPosition({50.0f, 5.0f, 0.0f});
    steps(1);
    expectNear(rb.position(), {50.02f, 5.0f, 0.0f});
    expectNear(rb.velocity(), {1.0f, 0.0f, 0.0f});
    // Setting the body's pose moves the transform at once.
    rb.setPosition({-3.0f, 2.0f, 1.0f});
    expectNear(rb.transform().position(), {-3.0f, 2.0f, 1.0f});
    steps(1);
    expectNear(rb.position(), {-2.98f, 2.0f, 1.0f});
}

// Game code moves a flying body's transform, then something else is set on the body before the
// next step (the flight model turns it every step): the body is where the game put it.
struct MoveThenSet {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    void (*then)(Rigidbody&);
    glm::vec3 position;  // after the step
    glm::quat rotation;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages in
// place of the struct's raw bytes.
void PrintTo(const MoveThenSet& c, std::ostream* os) {
    *os << c.name;
}

class MovedTransform : public PhysicsTest, public ::testing::WithParamInterface<MoveThenSet> {};

const glm::quat kTurned = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
const glm::quat kLevel{1.0f, 0.0f, 0.0f, 0.0f};

// The ball has gone 10 × 2 × 0.02 = 0.4 m along x when it is lifted, and one more step at the old
// velocity makes that 0.6. It starts out turned, so a rotation left over from before the move can
// be told from the level one.
TEST_P(MovedTransform, IsWhereTheBodyIsBeforeTheNextStep) {
    Rigidbody& rb = ball("Ball", {0.0f, 28.0f, 0.0f}, false);
    rb.setVelocity({10.0f, 0.0f, 0.0f});
    rb.setRotation(kTurned);
    steps(2);
    // Lifted to a new height and levelled, as a placement request does.
    rb.transform().setPosition({rb.transform().position().x, 324.0f, 0.0f});
    rb.transform().setRotation(kLevel);
    GetParam().then(rb);
    steps(1);
    expectNear(rb.position(), GetParam().position);
    expectNear(rb.transform().position(), GetParam().position);
    // q and −q are the same rotation, so only the size of the dot product counts. Taking one of
    // the two rotations for the other would give cos 0.25 = 0.969.
    EXPECT_NEAR(std::abs(glm::dot(rb.rotation(), GetParam().rotation)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MovedTransform,
    ::testing::Values(
        MoveThenSet{"Nothing", [](Rigidbody&) {}, {0.6f, 324.0f, 0.0f}, kLevel},
        // What the flight model does every step: turn the body a little from where it is.
        MoveThenSet{"RotationFromItsOwn",
                    [](Rigidbody& rb) {
                        // A slerp with weight 0 returns its first argument, so this writes back
                        // what rotation() reads. That must already be level, or the call would
                        // undo the levelling.
                        rb.setRotation(glm::slerp(rb.rotation(), kTurned * kTurned, 0.0f));
                    },
                    {0.6f, 324.0f, 0.0f},
                    kLevel},
        MoveThenSet{"Rotation",
                    [](Rigidbody& rb) { rb.setRotation(kTurned); },
                    {0.6f, 324.0f, 0.0f},
                    kTurned},
        MoveThenSet{"Velocity",
                    [](Rigidbody& rb) {
                        rb.setVelocity({0.0f, 5.0f, 0.0f});
                    },
                    {0.4f, 324.1f, 0.0f},
                    kLevel},
        MoveThenSet{"ForceAlongItsOwnAxes",
                    [](Rigidbody& rb) {
                        // The body is level, so its own +z is the world's and gains 50 × 0.02 = 1
                        // m. With the old turn, about 0.48 m would go to x instead.
                        rb.addRelativeForce({0.0f, 0.0f, 50.0f}, ForceMode::VelocityChange);
                    },
                    {0.6f, 324.0f, 1.0f},
                    kLevel},
        MoveThenSet{"PositionLater",
                    [](Rigidbody& rb) {
                        // The later position wins over the transform's, while the level rotation
                        // stays; the step then adds 0.2 m to x.
                        rb.setPosition({-5.0f, 7.0f, 2.0f});
                    },
                    {-4.8f, 7.0f, 2.0f},
                    kLevel},
        MoveThenSet{"Kinematic",
                    [](Rigidbody& rb) { rb.setIsKinematic(true); },
                    {0.4f, 324.0f, 0.0f},
                    kLevel}),
    [](const ::testing::TestParamInfo<MoveThenSet>& c) { return c.param.name; });

TEST_F(RigidbodyMotion, AMoveMadeWhileDrawingBetweenStepsIsKeptWhenTheBodyIsTurned) {
    PhysicsWorld::of(engine).setInterpolation(true);
    Rigidbody& rb = ball("Ball", {0.0f, 28.0f, 0.0f}, false);
    rb.setVelocity({10.0f, 0.0f, 0.0f});
    // Frames of 1/60 s do not line up with steps of 0.02 s, so with interpolation the drawn pose
    // can lie between two steps.
    for (int i = 0; i < 5; ++i) engine.frame(1.0 / 60.0);
    rb.transform().setPosition({-589.4001f, 28.0f, 0.0f});
    // Writes the rotation the body already has; the call must not bring the old position, near x =
    // 1, back with it.
    rb.setRotation(rb.rotation());
    engine.frame(1.0 / 60.0);
    // One step at 10 m/s covers 0.2 m, so the tolerance has room for one but not for two.
    EXPECT_NEAR(rb.position().x, -589.4001f, 0.25f);
}

TEST_F(RigidbodyMotion, InspectionTableReadsAndWritesTheBody) {
    Rigidbody& rb = ball("Ball", {0.0f, 10.0f, 0.0f});
    const TypeInfo& t = rb.type();
    EXPECT_EQ(t.name(), "Rigidbody");
    EXPECT_EQ(formatValue(t.get(rb, "mass")), "1");
    EXPECT_EQ(formatValue(t.get(rb, "drag")), "0");
    EXPECT_EQ(formatValue(t.get(rb, "angularDrag")), "0.05");
    EXPECT_EQ(formatValue(t.get(rb, "useGravity")), "true");
    EXPECT_EQ(formatValue(t.get(rb, "isKinematic")), "false");
    t.set(rb, "mass", "2.5");
    t.set(rb, "drag", "0.25");
    t.set(rb, "velocity", "1,2,3");
    EXPECT_FLOAT_EQ(rb.mass(), 2.5f);
    EXPECT_FLOAT_EQ(rb.drag(), 0.25f);
    EXPECT_EQ(formatValue(t.get(rb, "velocity")), "(1, 2, 3)");
    // Writing through the table has the same side effect as calling the setter: the velocity set
    // above drops to zero.
    t.set(rb, "isKinematic", "true");
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_EQ(formatValue(t.get(rb, "velocity")), "(0, 0, 0)");
}

}  // namespace
