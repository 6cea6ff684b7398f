/*
 * Checks height fields and triangle meshes in two ways: rays test where the surface lies and where
 * it ends, and a dropped ball tests that it carries a body. A ball of radius 0.5 should come to
 * rest with its centre 0.5 above the surface. Heights and vertices are given in the object's
 * frame, so its position is added to them.
 */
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
    // Values go in row by row: 0, 0.5, 1, 1.5, 2, four times over, 20 in all. The next column lies
    // along x and the next row along z.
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
    // In the grid's own frame these three rays lie at x = 8.1, x = -0.1 and z = 6.1, each 0.1 m
    // past an edge.
    EXPECT_FALSE(Physics::raycast({18.1f, 50.0f, 23.0f}, kDown));
    EXPECT_FALSE(Physics::raycast({9.9f, 50.0f, 23.0f}, kDown));
    EXPECT_FALSE(Physics::raycast({13.0f, 50.0f, 26.1f}, kDown));
}

TEST_F(Ground, ABallComesToRestOnAHeightField) {
    GameObject& terrain = object("Terrain");
    terrain.addComponent<HeightFieldCollider>().setHeights(3, 3, 10.0f,
                                                           std::vector<float>(9, 3.0f));
    // The ball falls on the middle grid point, where four cells meet. The 4.5 m drop takes about 1
    // s of the 2.4 s run.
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
    // The ball lands on the diagonal x = z that the two triangles share, so the seam has to carry
    // it.
    Rigidbody& rb = ball("Ball", {0.0f, 4.0f, 0.0f});
    steps(100);
    EXPECT_NEAR(rb.position().y, 1.5f, 0.02f);

    // One vertex allows index 0 alone, so index 1 is the first bad one and the one the message
    // names.
    mesh.setMesh({{0.0f, 0.0f, 0.0f}}, {0, 1, 2});
    steps(1);
    EXPECT_TRUE(engine.log().contains(
        "MeshCollider on 'Deck' is left out of the physics world: the mesh's index 1 is out of "
        "range (1 vertices)"));
}

}  // namespace
