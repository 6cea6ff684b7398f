/*
 * Checks generated meshes by their geometry instead of by stored vertex lists. Shapes are added to
 * a MeshBuilder or made by the functions in meshes, and the tests then walk the index buffer three
 * entries at a time, taking the cross product of two edges as the direction a triangle faces. The
 * closed shapes go through one shared helper, once as built and once under a mirroring transform;
 * the ring, the flat surfaces and the terrain have direction tests of their own. Height fields are
 * checked for sampling and range, and the last test follows a builder through several parts and a
 * build.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

// Every triangle of a closed, convex shape around `centre` must face away from it, and the
// stored normals must agree with the winding.
void expectOutward(const Mesh& m, glm::vec3 centre, const std::string& what) {
    // A failed ASSERT leaves this helper but not the calling test, so the remaining shapes are
    // still checked. These lines guard the loop below, which would otherwise read past the end of
    // a short array.
    ASSERT_EQ(m.positions.size(), m.normals.size()) << what;
    ASSERT_EQ(m.positions.size(), m.uvs.size()) << what;
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    ASSERT_FALSE(m.indices.empty()) << what;
    int inward = 0, disagreeing = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.positions.size()) << what;
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        // On a convex shape the vector from the centre to the triangle's midpoint points outward,
        // so a positive dot product means the winding faces out. Zero counts as inward too, which
        // makes a collapsed triangle without area fail.
        if (glm::dot(face, (a + b + c) / 3.0f - centre) <= 0.0f) ++inward;
        // Corner normals of a smooth shape differ from the face direction, so their sum is
        // compared by sign and not by value.
        const glm::vec3 n =
            m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        if (glm::dot(face, n) <= 0.0f) ++disagreeing;
    }
    EXPECT_EQ(inward, 0) << what;
    EXPECT_EQ(disagreeing, 0) << what;
    for (const glm::vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << what;
}

// A label for failure messages and the call that adds the shape. The call is stored as a function
// because the same shape goes into two builders under different transforms.
struct Convex {
    const char* name;
    std::function<void(MeshBuilder&)> add;
};

TEST(MeshBuilder, ClosedPrimitivesFaceOutwardWithMatchingNormals) {
    const std::vector<Convex> shapes = {
        {"box",
         [](MeshBuilder& b) {
             b.box({2, 1, 3});
         }},
        {"wing",
         [](MeshBuilder& b) {
             b.taperedBox({6, 0.3f, 2}, {0.5f, 0.6f}, {0, 0.3f});
         }},
        {"sphere", [](MeshBuilder& b) { b.sphere(1.5f, 12, 8); }},
        {"faceted sphere", [](MeshBuilder& b) { b.sphere(1.5f, 10, 6, true); }},
        {"cylinder", [](MeshBuilder& b) { b.cylinder(0.5f, 0.5f, 2.0f, 12); }},
        {"faceted frustum", [](MeshBuilder& b) { b.cylinder(0.8f, 0.3f, 1.0f, 7, true, true); }},
        {"cone", [](MeshBuilder& b) { b.cone(1.0f, 2.0f, 9); }},
        {"nacelle",
         [](MeshBuilder& b) {
             b.lathe({{0, -1}, {0.4f, -0.8f}, {0.5f, 0}, {0.3f, 1}}, 10);
         }},
        {"open-ended tank",
         [](MeshBuilder& b) {
             // The helper looks at single triangles and not at shared edges, so it applies to a
             // shape with open ends as well.
             b.lathe({{0.5f, -1}, {0.5f, 1}}, 8);
         }},
    };
    for (const Convex& s : shapes) {
        MeshBuilder b;
        s.add(b);
        expectOutward(*b.build(s.name), {0, 0, 0}, s.name);
        // The same shape moved, turned, and mirrored by a negative scale still faces out.
        MeshBuilder moved;
        // One negative factor gives the scale a determinant of -1.5 * 1 * 2 = -3, which flips the
        // handedness of the triangles; without reversed winding they would face inward. angleAxis
        // needs a unit axis, hence the normalize. The transform is set before the shape is added
        // and carries the origin to {5, -2, 1}, the centre used in the check.
        moved.setTransform({5, -2, 1}, glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3))),
                           {-1.5f, 1, 2});
        s.add(moved);
        expectOutward(*moved.build(s.name), {5, -2, 1}, std::string(s.name) + " mirrored");
    }
}

// The hole makes the ring non-convex: triangles on its inner side face the middle, so
// expectOutward would reject them. Directions are measured from the circle inside the tube
// instead.
TEST(MeshBuilder, TheRingLiesAcrossTheForwardAxisAndFacesOutOfItsTube) {
    const MeshRef ring = meshes::torus(3.0f, 0.5f, 24, 8);
    for (std::size_t i = 0; i < ring->positions.size(); ++i) {
        const glm::vec3 p = ring->positions[i];
        // With a ring radius of 3 and a tube radius of 0.5, points lie within 0.5 of the plane z =
        // 0 and between 2.5 and 3.5 from the z axis.
        EXPECT_LE(std::abs(p.z), 0.5f + 1e-4f);
        const float fromAxis = std::hypot(p.x, p.y);
        EXPECT_GE(fromAxis, 2.5f - 1e-4f);
        EXPECT_LE(fromAxis, 3.5f + 1e-4f);
        // Nearest point on the circle in the middle of the tube, found by scaling (x, y) to length
        // 3. For p = (3.5, 0, 0) it is (3, 0, 0), and the difference (0.5, 0, 0) points out of the
        // tube.
        const glm::vec3 tubeCentre = glm::vec3(p.x, p.y, 0) / fromAxis * 3.0f;
        EXPECT_GT(glm::dot(ring->normals[i], p - tubeCentre), 0.0f);
    }
    for (std::size_t t = 0; t < ring->indices.size(); t += 3) {
        const glm::vec3 a = ring->positions[ring->indices[t]];
        const glm::vec3 b = ring->positions[ring->indices[t + 1]];
        const glm::vec3 c = ring->positions[ring->indices[t + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), ring->normals[ring->indices[t]]), 0.0f);
    }
}

TEST(MeshBuilder, FlatSurfacesFaceTheirSide) {
    const MeshRef ground = meshes::plane({10, 20}, 4, {5, 10});
    // Four cells a side need 5 * 5 = 25 shared vertices, and 16 cells of two triangles give 96
    // indices.
    EXPECT_EQ(ground->positions.size(), 25u);
    EXPECT_EQ(ground->indices.size(), 4u * 4u * 6u);
    for (std::size_t t = 0; t < ground->indices.size(); t += 3) {
        const glm::vec3 a = ground->positions[ground->indices[t]];
        const glm::vec3 b = ground->positions[ground->indices[t + 1]];
        const glm::vec3 c = ground->positions[ground->indices[t + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    EXPECT_EQ(ground->uvs.back(), glm::vec2(5, 10));  // the texture repeats
    // A quad faces a camera that looks along +z; double-sided, both ways.
    const MeshRef sign = meshes::quad({2, 1}, true);
    // Two triangles are expected per side. A face whose normal has a negative z looks back at the
    // camera.
    int towardsCamera = 0, away = 0;
    for (std::size_t t = 0; t < sign->indices.size(); t += 3) {
        const glm::vec3 a = sign->positions[sign->indices[t]];
        const glm::vec3 b = sign->positions[sign->indices[t + 1]];
        const glm::vec3 c = sign->positions[sign->indices[t + 2]];
        (glm::cross(b - a, c - a).z < 0 ? towardsCamera : away)++;
    }
    EXPECT_EQ(towardsCamera, 2);
    EXPECT_EQ(away, 2);
}

TEST(MeshBuilder, TerrainFollowsItsHeightFieldAndFacesUp) {
    const HeightField field =
        HeightField::fromFunction(5, 3, [](float u, float v) { return u * v; });
    // With 5 by 3 samples u steps by 1/4 and v by 1/2, so at(4, 2) is the corner u = 1, v = 1.
    EXPECT_FLOAT_EQ(field.at(4, 2), 1.0f);
    EXPECT_FLOAT_EQ(field.sample(0.5f, 0.5f), 0.25f);
    // u = 0.375 is halfway between the samples at 0.25 and 0.5. Along v = 1 the heights equal u,
    // so the blend is 0.375.
    EXPECT_FLOAT_EQ(field.sample(0.375f, 1.0f), 0.375f);         // between samples: bilinear
    EXPECT_FLOAT_EQ(field.sample(-3.0f, 9.0f), field.at(0, 2));  // clamped to the edge
    for (bool flat : {false, true}) {
        const MeshRef t = meshes::terrain(field, {400, 50, 200}, {8, 4}, flat);
        float top = -1e9f;
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : t->positions) {
            top = std::max(top, p.y);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        EXPECT_FLOAT_EQ(top, 50.0f);
        // The terrain is centred on the origin in x and z while heights start at 0: a width of 400
        // runs from -200 to 200, and a field height of 1 becomes 50.
        EXPECT_EQ(lo, glm::vec3(-200, 0, -100));
        EXPECT_EQ(hi, glm::vec3(200, 50, 100));
        EXPECT_EQ(t->indices.size(), 4u * 2u * 6u);
        for (std::size_t k = 0; k < t->indices.size(); k += 3) {
            const glm::vec3 a = t->positions[t->indices[k]];
            const glm::vec3 b = t->positions[t->indices[k + 1]];
            const glm::vec3 c = t->positions[t->indices[k + 2]];
            EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
        }
        for (const glm::vec3& n : t->normals) EXPECT_GT(n.y, 0.0f);
    }
}

TEST(MeshBuilder, GeneratedLandscapesStayInRangeAndDiffer) {
    const HeightField fields[] = {HeightField::hills(33, 33, 4, 0.7f),
                                  HeightField::dunes(33, 33, 4), HeightField::mountains(33, 33, 4)};
    for (const HeightField& f : fields) {
        float lo = 1e9f, hi = -1e9f;
        for (float h : f.heights) {
            lo = std::min(lo, h);
            hi = std::max(hi, h);
        }
        EXPECT_GE(lo, 0.0f);
        EXPECT_LE(hi, 1.0f);
        // Without this a constant field would pass the range checks.
        EXPECT_GT(hi - lo, 0.2f);  // there is relief
    }
    EXPECT_NE(HeightField::hills(9, 9, 1).heights, HeightField::hills(9, 9, 2).heights);
    EXPECT_EQ(HeightField::dunes(9, 9, 3).heights, HeightField::dunes(9, 9, 3).heights);
}

TEST(MeshBuilder, MergedPartsMakeOneMeshAndBuildingStartsAfresh) {
    MeshBuilder b;
    b.box({1, 1, 4});
    const std::size_t boxVertices = b.vertexCount();
    b.setTransform({0, 0.2f, 0.5f}).taperedBox({8, 0.2f, 1.5f}, {0.4f, 0.6f});
    // 1.5708 radians is about 90 degrees and turns the y axis onto the z axis.
    b.setTransform({0, 0, 2.1f}, glm::angleAxis(1.5708f, glm::vec3(1, 0, 0))).cone(0.5f, 0.6f);
    const MeshRef plane = b.build("Trainer");
    EXPECT_EQ(plane->name, "Trainer");
    EXPECT_GT(plane->version, 0u);
    // The two later parts together must bring more vertices than the box did, so a build that kept
    // just the first part would fail.
    EXPECT_GT(plane->positions.size(), 2 * boxVertices);
    EXPECT_EQ(b.vertexCount(), 0u);
    const MeshBounds bounds = boundsOf(*plane);
    EXPECT_NEAR(bounds.center.x, 0.0f, 1e-4f);
    EXPECT_GT(bounds.radius, 4.0f);  // half the wing span
    EXPECT_LT(bounds.radius, 5.0f);
    EXPECT_NEAR(boundsOf(*meshes::sphere(2.0f)).radius, 2.0f, 1e-4f);
}

}  // namespace
