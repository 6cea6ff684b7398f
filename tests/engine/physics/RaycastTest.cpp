/*
 * Checks what Physics::raycast and raycastAll find in a column of colliders, mostly with rays cast
 * straight down from y = 20. The queries take no engine argument, yet they look into the engine
 * that the fixture owns. No test here runs a step, so the hits also show that new colliders, layer
 * changes and disabling count at once. Expected distances are the start height minus the height of
 * the top face that is hit.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;

namespace {

const glm::vec3 kDown(0.0f, -1.0f, 0.0f);

// SetUp runs before each test, once the fixture's engine exists, and fills the pointers; the
// engine keeps ownership of the colliders. RaycastMisses inherits the same scene.
class Raycasts : public PhysicsTest {
  protected:
    // Along the ray down from (0, 20, 0): a trigger at 8..10, a box at 4.5..5.5, the ground at 0.
    void SetUp() override {
        floor = &ground();
        GameObject& volume = object("Volume", {0.0f, 9.0f, 0.0f});
        trigger = &box(volume, {4.0f, 2.0f, 4.0f}, true);
        GameObject& crate = object("Crate", {0.0f, 5.0f, 0.0f});
        crateBox = &box(crate, {1.0f, 1.0f, 1.0f});
    }
    BoxCollider* floor = nullptr;
    BoxCollider* trigger = nullptr;
    BoxCollider* crateBox = nullptr;
};

TEST_F(Raycasts, HitTheNearestSolidColliderAndIgnoreTriggers) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0.0f, 20.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, crateBox);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // 20 - 5.5 = 14.5: the trigger's top at 10 is nearer, but the ray passes through it.
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // The direction need not be unit length, and a huge reach loses no precision.
    ASSERT_TRUE(Physics::raycast({0.0f, 20.0f, 0.0f}, kDown * 7.0f, hit, 1e9f));
    // Distance is in metres and not in multiples of the direction, which would give 14.5 / 7.
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
}

TEST_F(Raycasts, RespectTheLayerMask) {
    // The default mask leaves this layer out, so the ray goes on to the floor until kAllLayers
    // brings the crate back.
    crateBox->gameObject().setLayer(Physics::kIgnoreRaycastLayer);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0.0f, 20.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, floor);
    ASSERT_TRUE(
        Physics::raycast({0.0f, 20.0f, 0.0f}, kDown, hit, Physics::kInfinity, Physics::kAllLayers));
    EXPECT_EQ(hit.collider, crateBox);
    floor->gameObject().setLayer(8);
    // The mask holds one bit per layer: 1 << 8 picks layer 8, where the floor now is, and skips
    // the nearer crate.
    ASSERT_TRUE(Physics::raycast({0.0f, 20.0f, 0.0f}, kDown, hit, Physics::kInfinity, 1 << 8));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_FALSE(Physics::raycast({0.0f, 20.0f, 0.0f}, kDown, hit, Physics::kInfinity, 1 << 3));
}

// One ray that must hit nothing; why is printed if it hits after all.
struct Miss {
    const char* why;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
};

class RaycastMisses : public Raycasts, public ::testing::WithParamInterface<Miss> {};

TEST_P(RaycastMisses, GiveFalse) {
    RaycastHit hit;
    // No real hit has a negative distance, so a write to this field on a miss would show.
    hit.distance = -1.0f;
    EXPECT_FALSE(
        Physics::raycast(GetParam().origin, GetParam().direction, hit, GetParam().maxDistance))
        << GetParam().why;
    EXPECT_EQ(hit.distance, -1.0f) << "a miss leaves the hit alone";
}

// The short ray stops at y = 6, above the crate's top at 5.5. At x = 80 the ray passes beside the
// ground, which ends at 50. A zero direction and a zero length count as misses too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastMisses,
    ::testing::Values(
        Miss{"pointing away", {0.0f, 20.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, Physics::kInfinity},
        Miss{"too short", {0.0f, 20.0f, 0.0f}, kDown, 14.0f},
        Miss{"beside everything", {80.0f, 20.0f, 0.0f}, kDown, Physics::kInfinity},
        Miss{"no direction", {0.0f, 20.0f, 0.0f}, glm::vec3(0.0f), 100.0f},
        Miss{"no length", {0.0f, 20.0f, 0.0f}, kDown, 0.0f}));

TEST_F(Raycasts, ARayStartingInsideAColliderPassesOutOfIt) {
    RaycastHit hit;
    // The start lies inside the crate, which spans 4.5 to 5.5, and that box is not reported.
    ASSERT_TRUE(Physics::raycast({0.0f, 5.2f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 5.2f, 1e-3f);
}

TEST_F(Raycasts, RaycastAllReturnsEachColliderOnceNearestFirst) {
    GameObject& shelf = object("Shelf", {0.0f, 2.0f, 0.0f});
    BoxCollider& shelfBox = box(shelf, {1.0f, 0.5f, 1.0f});
    const std::vector<RaycastHit> hits = Physics::raycastAll({0.0f, 20.0f, 0.0f}, kDown);
    // The crate, the shelf and the floor; the trigger is left out here as well.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, crateBox);
    EXPECT_EQ(hits[1].collider, &shelfBox);
    EXPECT_EQ(hits[2].collider, floor);
    // The shelf's top is at 2 + 0.25, and 20 - 2.25 = 17.75.
    EXPECT_NEAR(hits[1].distance, 17.75f, 1e-3f);
    // A reach of 10 ends at y = 10, well above the crate.
    EXPECT_TRUE(Physics::raycastAll({0.0f, 20.0f, 0.0f}, kDown, 10.0f).empty());
}

TEST_F(Raycasts, SeeCollidersEnabledSinceTheLastStep) {
    GameObject& roof = object("Roof", {0.0f, 15.0f, 0.0f});
    BoxCollider& roofBox = box(roof, {1.0f, 1.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0.0f, 20.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, &roofBox);
    // The roof's top at 15.5 is the nearest while it is enabled; once disabled, it lets the next
    // ray through to the crate.
    roofBox.setEnabled(false);
    ASSERT_TRUE(Physics::raycast({0.0f, 20.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, crateBox);
}

}  // namespace
