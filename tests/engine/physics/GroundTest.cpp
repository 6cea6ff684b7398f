#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;

namespace {

const glm::vec3 kDown(0.0f, -1.0f, 0.0f);

using Ground = PhysicsTest;

// A ramp rising along +x: height 0.5 per column, cells 2 m apart, 5 × 4 points.
HeightFieldCollider& ramp(GameObject& go) {
    std::vector<float> heights;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) heights.push_back(0.5f * column);
    auto& field = go.addComponent<HeightFieldCollider>();
    field.setHeights(5, 4, 2.0f, std::move(heights));
    return field;
}

TEST_F(Ground, AHeightFieldSpreadsFromItsObjectAlongXAndZ) {
    GameObject& terrain = object("Terrain", {10.0f, 1.0f, 20.0f});
    HeightFieldCollider& field = ramp(terrain);
    RaycastHit hit;
    // Over column 1.65 the ramp is 0.825 high, plus the object's 1.
    ASSERT_TRUE(Physics::raycast({13.3f, 50.0f, 23.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, &field);
    EXPECT_NEAR(hit.point.y, 1.825f, 1e-3f);
    // The slope is 0.25: the normal leans back against it.
    const glm::vec3 expected = glm::normalize(glm::vec3(-0.25f, 1.0f, 0.0f));
    EXPECT_NEAR(glm::dot(hit.normal, expected), 1.0f, 1e-4f);
    // The grid ends at 8 m along x and 6 m along z.
    EXPECT_TRUE(Physics::raycast({17.9f, 50.0f, 25.9f}, kDown));
    EXPECT_FALSE(Physics::raycast({18.1f, 50.0f, 23.0f}, kDown));
    EXPECT_FALSE(Physics::raycast({9.9f, 50.0f, 23.0f}, kDown));
    EXPECT_FALSE(Physics::raycast({13.0f, 50.0f, 26.1f}, kDown));
}

TEST_F(Ground, ABallComesToRestOnAHeightField) {
    GameObject& terrain = object("Terrain");
    terrain.addComponent<HeightFieldCollider>().setHeights(3, 3, 10.0f,
                                                           std::vector<float>(9, 3.0f));
    Rigidbody& rb = ball("Ball", {10.0f, 8.0f, 10.0f});
    steps(120);
    EXPECT_NEAR(rb.position().y, 3.5f, 0.02f);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.01f);
}

TEST_F(Ground, AMeshColliderIsSolidOnItsTriangles) {
    GameObject& deck = object("Deck", {0.0f, 1.0f, 0.0f});
    auto& mesh = deck.addComponent<MeshCollider>();
    mesh.setMesh(
        {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}},
        {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({1.0f, 10.0f, 2.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, &mesh);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_EQ(Physics::raycastAll({1.0f, 10.0f, 2.0f}, kDown).size(), 1u);
    Rigidbody& rb = ball("Ball", {0.0f, 4.0f, 0.0f});
    steps(100);
    EXPECT_NEAR(rb.position().y, 1.5f, 0.02f);

    mesh.setMesh({{0.0f, 0.0f, 0.0f}}, {0, 1, 2});
    steps(1);
    EXPECT_TRUE(engine.log().contains(
        "MeshCollider on 'Deck' is left out of the physics world: the mesh's index 1 is out of "
        "range (1 vertices)"));
}

// A landing gear: a fuselage box on three wheels of radius 0.3 whose centres are at the
// plane's own height.
class Undercarriage : public PhysicsTest {
  protected:
    void SetUp() override {
        GameObject& runway = object("Runway");
        std::vector<float> flat(25, 0.0f);
        runway.addComponent<HeightFieldCollider>().setHeights(5, 5, 50.0f, flat);
        GameObject& plane = object("Plane", {100.0f, 1.0f, 100.0f});
        body = &plane.addComponent<Rigidbody>();
        body->setMass(100.0f);
        GameObject& fuselage = object("Fuselage", {100.0f, 1.6f, 100.0f}, &plane);
        box(fuselage, {1.0f, 0.6f, 4.0f});
        for (const glm::vec3& at : {glm::vec3(-1.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 1.0f),
                                    glm::vec3(0.0f, 0.0f, -1.5f)}) {
            GameObject& gear = object("Wheel", glm::vec3(100.0f, 1.0f, 100.0f) + at, &plane);
            auto& wheel = gear.addComponent<WheelCollider>();
            wheel.setRadius(0.3f);
            wheels.push_back(&wheel);
        }
    }
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(Undercarriage, WheelsKeepTheirMotorTorqueAndTheGearRestsOnTheGround) {
    for (WheelCollider* w : wheels) w->setMotorTorque(0.18f);
    steps(150);
    EXPECT_NEAR(body->position().y, 0.3f, 0.02f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.01f);
    EXPECT_NEAR(glm::dot(body->rotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.0f, 1e-3f);
    for (WheelCollider* w : wheels) {
        EXPECT_FLOAT_EQ(w->motorTorque(), 0.18f);
        EXPECT_EQ(formatValue(w->type().get(*w, "motorTorque")), "0.18");
        EXPECT_EQ(w->attachedRigidbody(), body);
    }
}

TEST_F(Undercarriage, ThePlaneRollsOnItsWheelsAndComesToRest) {
    steps(100);
    // Pushed along the runway it meets only the tyres' rolling resistance (0.02):
    // Δv = (F / m − 0.02 g) × t. A box sliding on its 0.6 friction would not move at all.
    for (int i = 0; i < 50; ++i) {
        body->addForce({0.0f, 0.0f, 200.0f});
        steps(1);
    }
    const float rolling = 0.02f * kGravity;
    const float pushed = 200.0f / 100.0f - rolling;
    EXPECT_NEAR(body->velocity().z, pushed * 1.0f, 0.02f);
    EXPECT_NEAR(body->position().y, 0.3f, 0.02f);
    // Left alone it slows by 0.02 g (about 0.2 m/s²) and stops after some 9 s.
    steps(300);
    EXPECT_NEAR(body->velocity().z, pushed - rolling * 6.0f, 0.03f);
    steps(300);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.01f);
}

}  // namespace
