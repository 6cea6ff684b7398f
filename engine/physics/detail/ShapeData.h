#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class btCollisionShape;
class btStridingMeshInterface;

namespace engine::physics_detail {

// One collider's Bullet shape and the data the shape reads, built for one world scale.
struct ShapeData {
    ShapeData();
    ~ShapeData();
    ShapeData(ShapeData&&) noexcept;
    ShapeData& operator=(ShapeData&&) noexcept;

    void reset();
    bool empty() const { return !shape && !wheel; }

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> mesh;  // triangles of a mesh collider
    std::vector<float> floats;  // heights or vertex coordinates read by the shape
    std::vector<int> indices;   // triangle indices read by the shape
    // Where the shape's own origin sits in the collider's object frame, before scaling: the
    // collider's center plus the shape's own placement (a height field is centred by Bullet).
    glm::vec3 offset{0.0f};
    // Share of the body's mass is proportional to it; 0 adds no mass.
    float volume = 0.0f;
    // Triangle meshes and height fields: static geometry, never part of a body's compound.
    bool concave = false;
    // A wheel: no shape at all, a suspension ray the world casts for its body each step.
    bool wheel = false;
};

}  // namespace engine::physics_detail
