/*
 * Checks how colliders group into bodies: colliders on a Rigidbody's object or on its children act
 * as one body, and without an enabled Rigidbody they are scenery that stays put. The tests build a
 * small scene through the shared fixture, advance it with steps(), then read transforms,
 * attachedRigidbody(), ray hits or the event journal. Some changes are checked straight after the
 * call and others after a step, so where steps() stands is part of what is tested. Expected
 * heights follow from the box sizes, as positions name box centres.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;

namespace {

using CompoundBody = PhysicsTest;

// Compares axis by axis, so the tolerance bounds each component and not the length of the
// difference. EXPECT_NEAR carries on after a failure, so one call can report several axes.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CompoundBody, ChildCollidersFormOneBody) {
    ground();
    GameObject& plane = object("Plane", {0.0f, 3.0f, 0.0f});
    Rigidbody& rb = plane.addComponent<Rigidbody>();
    GameObject& fuselage = object("Fuselage", {0.0f, 3.0f, 0.0f}, &plane);
    BoxCollider& body = box(fuselage, {1.0f, 1.0f, 4.0f});
    GameObject& wing = object("Wing", {0.0f, 3.6f, 0.0f}, &plane);
    BoxCollider& wings = box(wing, {6.0f, 0.2f, 1.0f});
    EXPECT_EQ(body.attachedRigidbody(), &rb);
    EXPECT_EQ(wings.attachedRigidbody(), &rb);
    // Two colliders on two child objects still make one body, and the ground, having no Rigidbody,
    // is not counted.
    EXPECT_EQ(PhysicsWorld::of(engine).bodyCount(), 1u);

    // The volumes share the mass: 4 m³ at y = 0 and 1.2 m³ at y = 0.6 (local).
    EXPECT_NEAR(rb.centerOfMass().y, 0.6f * 1.2f / 5.2f, 1e-4f);

    // This is three seconds: the 2.5 m drop takes about 0.7 s and the remainder lets the body
    // settle.
    steps(150);
    // It fell as one and rests on the fuselage: the wing kept its place on it.
    EXPECT_NEAR(plane.transform().position().y, 0.5f, 0.02f);
    expectNear(wing.transform().position(), plane.transform().position() + glm::vec3(0, 0.6f, 0),
               1e-3f);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.01f);

    // At x = 2.5 the ray is outside the fuselage, which ends at 0.5, but over the wing, which
    // reaches 3. The wing's top is at 0.5 + 0.6 + 0.1 = 1.2.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({2.5f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider, &wings);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_NEAR(hit.point.y, 1.2f, 0.03f);
}

TEST_F(CompoundBody, ContactsNameTheChildThatTouched) {
    // A ledge under the right end of a falling cart only.
    GameObject& ledge = object("Ledge", {3.0f, -0.5f, 0.0f});
    // Its top is at y = 0 from x = 2 to 4. The Right box starts with its underside at 0.5 and
    // lands after about 0.32 s, or 16 of the 25 steps below, while Left has nothing under it.
    BoxCollider& ledgeBox = box(ledge, {2.0f, 1.0f, 2.0f});
    log(ledge, "ledge");
    GameObject& cart = object("Cart", {0.0f, 1.0f, 0.0f});
    Rigidbody& rb = cart.addComponent<Rigidbody>();
    log(cart, "cart");
    GameObject& left = object("Left", {-3.0f, 1.0f, 0.0f}, &cart);
    box(left, {1.0f, 1.0f, 1.0f});
    GameObject& right = object("Right", {3.0f, 1.0f, 0.0f}, &cart);
    BoxCollider& rightBox = box(right, {1.0f, 1.0f, 1.0f});
    steps(25);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "ledge.collisionEnter:Right");
    EXPECT_EQ(journal[1], "cart.collisionEnter:Ledge");
    const EventLog::Contact& ledgeSide = ledge.getComponent<EventLog>()->contacts.front();
    EXPECT_EQ(ledgeSide.collider, &rightBox);
    EXPECT_EQ(ledgeSide.rigidbody, &rb);
    // The object is that of the collider and not of the body: Right, though the Rigidbody sits on
    // Cart.
    EXPECT_EQ(ledgeSide.gameObject, &right);
    const EventLog::Contact& cartSide = cart.getComponent<EventLog>()->contacts.front();
    EXPECT_EQ(cartSide.collider, &ledgeBox);
    // The cart's log hears for the whole body, so the contact point has to tell which of its
    // children touched.
    EXPECT_EQ(cartSide.contacts.front().thisCollider, &rightBox);
}

TEST_F(CompoundBody, AddingAndRemovingTheRigidbodyMovesCollidersBetweenBodyAndScenery) {
    GameObject& crate = object("Crate", {0.0f, 10.0f, 0.0f});
    BoxCollider& b = box(crate, {1.0f, 1.0f, 1.0f});
    steps(5);
    EXPECT_EQ(b.attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 10.0f);

    Rigidbody& rb = crate.addComponent<Rigidbody>();
    EXPECT_EQ(b.attachedRigidbody(), &rb);
    steps(5);
    const float fallen = crate.transform().position().y;
    EXPECT_LT(fallen, 10.0f);

    // Disabling the component is enough: the box turns back into scenery at once and the crate
    // hangs where the fall left it.
    rb.setEnabled(false);
    EXPECT_EQ(b.attachedRigidbody(), nullptr);
    steps(5);
    EXPECT_FLOAT_EQ(crate.transform().position().y, fallen);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.y, fallen + 0.5f, 1e-3f);
}

TEST_F(CompoundBody, AColliderParentedUnderABodyJoinsIt) {
    Rigidbody& rb = ball("Carrier", {0.0f, 50.0f, 0.0f}, false);
    GameObject& storm = object("Storm", {0.0f, 40.0f, 0.0f});
    BoxCollider& cloud = box(storm, {2.0f, 2.0f, 2.0f}, true);
    steps(1);
    // Parenting alone moves the trigger into the body, and the link shows without another step.
    storm.setParent(&rb.gameObject());
    EXPECT_EQ(cloud.attachedRigidbody(), &rb);
    rb.setVelocity({0.0f, 0.0f, 10.0f});
    steps(10);
    // 10 m/s over 10 × 0.02 s is 2 m; the carrier has no gravity and meets nothing on the way.
    EXPECT_NEAR(storm.transform().position().z, 2.0f, 1e-3f);
    // It still reports overlaps, now as part of the body: scenery now meets it.
    GameObject& ring = object("Ring", storm.transform().position() + glm::vec3(0, 0, 1.0f));
    // The ring spans z = 2.5 to 3.5 and the cloud 1 to 3, so the two triggers overlap.
    box(ring, {1.0f, 1.0f, 1.0f}, true);
    log(ring, "ring");
    steps(1);
    EXPECT_THAT(journal, ElementsAre("ring.triggerEnter:Storm"));
}

TEST_F(CompoundBody, StaticCollidersFollowTheirTransformAndSize) {
    GameObject& block = object("Block", {0.0f, 0.0f, 0.0f});
    BoxCollider& b = box(block, {2.0f, 2.0f, 2.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    // The expected distances in this test are 10 minus the height of the box's top; here half of
    // the 2 m size puts it at 1.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);

    block.transform().setPosition({0.0f, 3.0f, 0.0f});
    steps(1);  // moved transforms are picked up by the step
    ASSERT_TRUE(Physics::raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);

    block.transform().setLocalScale({1.0f, 2.0f, 1.0f});
    steps(1);
    ASSERT_TRUE(Physics::raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    // The scale doubles the half height to 2 around the centre at 3, so the top is at 5.
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);

    // A changed size is seen at once.
    b.setSize({2.0f, 4.0f, 2.0f});
    ASSERT_TRUE(Physics::raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    // Half of 4, scaled by 2, reaches 4 above the centre at 3: the top is at 7.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    b.setCenter({0.0f, 1.0f, 0.0f});  // in the object's frame, so scaled: 2 m up
    ASSERT_TRUE(Physics::raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

TEST_F(CompoundBody, UnusableGeometryIsLoggedAndLeftOut) {
    GameObject& terrain = object("Terrain");
    auto& field = terrain.addComponent<HeightFieldCollider>();
    field.setHeights(3, 3, 1.0f, {0.0f, 1.0f});
    steps(1);
    EXPECT_TRUE(engine.log().contains(
        "HeightFieldCollider on 'Terrain' is left out of the physics world: 3 x 3 points need 9 "
        "heights, not 2"));
    EXPECT_FALSE(Physics::raycast({0.5f, 10.0f, 0.5f}, {0.0f, -1.0f, 0.0f}));
    // Valid heights bring the collider back without a step. The flat field runs from (0, 0) to (2,
    // 2) in x and z, so the same ray now meets it.
    field.setHeights(3, 3, 1.0f, std::vector<float>(9, 2.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0.5f, 10.0f, 0.5f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

}  // namespace
