#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/render/Assets.h"

namespace engine {

// A grid of heights for terrain: `columns` x `rows` samples laid over a rectangle, row-major,
// row 0 at the rectangle's -z edge, column 0 at its -x edge.
struct HeightField {
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;

    float at(int column, int row) const {
        return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(column)];
    }
    // Bilinear height at fractions (0..1, 0..1) of the field.
    float sample(float u, float v) const;

    // Samples `height(u, v)` on a grid (u, v in 0..1).
    static HeightField fromFunction(int columns, int rows,
                                    const std::function<float(float u, float v)>& height);
    // Rolling fractal hills in 0..1: `roughness` 0 (smooth) to 1 (rugged).
    static HeightField hills(int columns, int rows, int seed, float roughness = 0.5f);
    // Sharp-crested dune ridges across x, in 0..1.
    static HeightField dunes(int columns, int rows, int seed);
    // Ridged mountains in 0..1 (snowy ranges).
    static HeightField mountains(int columns, int rows, int seed);
};

// Builds triangle meshes in code: primitives placed with a transform and merged into one mesh
// (a whole plane model in one draw call), then `build()`. Every primitive has outward normals
// and texture coordinates in 0..1 unless said otherwise. Front faces are clockwise seen from
// outside, as in the mainstream left-handed engines (+x right, +y up, +z forward): for a
// triangle (a, b, c), cross(b - a, c - a) points out of the surface. Flat-shaded primitives
// (boxes, wedges, faceted spheres) give each face its own vertices: the game's low-poly look.
class MeshBuilder {
  public:
    // Where the next primitives go: the transform applies to positions and normals.
    MeshBuilder& setTransform(const glm::mat4& transform);
    MeshBuilder& setTransform(glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0),
                              glm::vec3 scale = glm::vec3(1.0f));
    MeshBuilder& resetTransform() { return setTransform(glm::mat4(1.0f)); }

    // A box centred on the origin.
    MeshBuilder& box(glm::vec3 size = glm::vec3(1.0f));
    // A box whose top face is scaled by `topScale` (x, z) and shifted by `topShift`: wings,
    // tail fins, roofs and ramps. Flat shaded.
    MeshBuilder& taperedBox(glm::vec3 size, glm::vec2 topScale, glm::vec2 topShift = {0, 0});
    // A sphere (smooth, or faceted with `flat`).
    MeshBuilder& sphere(float radius = 0.5f, int segments = 16, int rings = 12, bool flat = false);
    // A cylinder along y, centred, from -height/2 to +height/2; radii may differ (a frustum),
    // and a radius of 0 makes a cone.
    MeshBuilder& cylinder(float bottomRadius = 0.5f, float topRadius = 0.5f, float height = 1.0f,
                          int segments = 16, bool caps = true, bool flat = false);
    MeshBuilder& cone(float radius = 0.5f, float height = 1.0f, int segments = 16) {
        return cylinder(radius, 0.0f, height, segments, true, false);
    }
    // A ring in the xy plane around the z axis, which is the way one flies through it:
    // checkpoint and boost rings. `radius` to the middle of the tube.
    MeshBuilder& torus(float radius = 2.0f, float tube = 0.25f, int segments = 32, int sides = 8);
    // A flat rectangle in the xz plane facing +y, `divisions` quads a side, its texture
    // repeated `uvTiles` times.
    MeshBuilder& plane(glm::vec2 size = {10, 10}, int divisions = 1, glm::vec2 uvTiles = {1, 1});
    // A rectangle in the xy plane facing -z (towards a camera that looks along +z): signs,
    // billboards, propeller discs. Double-sided when asked.
    MeshBuilder& quad(glm::vec2 size = {1, 1}, bool doubleSided = false);
    // A solid of revolution about y: `profile` holds (radius, y) from bottom to top. Fuselages,
    // engine nacelles, fuel tanks, water towers.
    MeshBuilder& lathe(const std::vector<glm::vec2>& profile, int segments = 16);
    // Terrain over a `size.x` x `size.z` rectangle centred on the origin, heights scaled by
    // `size.y`; the texture repeats `uvTiles` times. The ground the physics feels is the same
    // when a HeightFieldCollider gets square cells (size.x / (columns - 1) equal to
    // size.z / (rows - 1)) as its cell size, the heights times size.y, and its grid's corner
    // at (-size.x / 2, 0, -size.z / 2).
    MeshBuilder& terrain(const HeightField& field, glm::vec3 size, glm::vec2 uvTiles = {1, 1},
                         bool flat = false);

    // Raw access for builders of their own shapes.
    std::uint32_t addVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat triangle with its own vertices and face normal (counter-clockwise from outside).
    void addFacet(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc);

    std::size_t vertexCount() const { return mesh_.positions.size(); }
    std::size_t triangleCount() const { return mesh_.indices.size() / 3; }

    // The finished mesh (the builder is left empty).
    MeshRef build(std::string name);

  private:
    // A flat triangle turned so that its face looks along `outward` (in builder space).
    void addFacetFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub,
                        glm::vec2 uc, glm::vec3 outward);
    // A flat quad a-b-c-d (in order round its edge) facing `outward`, texture corners
    // (0,0) (0,1) (1,1) (1,0).
    void addQuadFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward);
    // A triangle of already added vertices, turned to agree with their normals.
    void addSmoothTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    Mesh mesh_;
    glm::mat4 transform_{1.0f};
    glm::mat3 normalTransform_{1.0f};
    bool mirrors_ = false;  // the transform turns the winding around
};

// One-primitive meshes, for scenes that want a shape as it comes.
namespace meshes {
MeshRef box(glm::vec3 size = glm::vec3(1.0f));
MeshRef sphere(float radius = 0.5f, int segments = 16, int rings = 12, bool flat = false);
MeshRef cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
MeshRef cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
MeshRef torus(float radius = 2.0f, float tube = 0.25f, int segments = 32, int sides = 8);
MeshRef plane(glm::vec2 size = {10, 10}, int divisions = 1, glm::vec2 uvTiles = {1, 1});
MeshRef quad(glm::vec2 size = {1, 1}, bool doubleSided = false);
MeshRef terrain(const HeightField& field, glm::vec3 size, glm::vec2 uvTiles = {1, 1},
                bool flat = false);
}  // namespace meshes

// The smallest sphere around the origin-centred bounding box of a mesh's positions, as the
// renderer culls with it: centre and radius in the mesh's own space.
struct MeshBounds {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};
MeshBounds boundsOf(const Mesh& mesh);

}  // namespace engine
