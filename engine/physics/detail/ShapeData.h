#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class btCollisionShape;
class btStridingMeshInterface;

namespace engine::physics_detail {

// User index of a wheel's ball shape: its contacts get a tyre's rolling resistance as their
// friction.
constexpr int kWheelShapeTag = 1;
constexpr float kWheelRollingResistance = 0.02f;

// One collider's Bullet shape and the data the shape reads, built for one world scale.
struct ShapeData {
    ShapeData();
    ~ShapeData();
    ShapeData(ShapeData&&) noexcept;
    ShapeData& operator=(ShapeData&&) noexcept;

    void reset();
    bool empty() const { return !shape; }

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
};

}  // namespace engine::physics_detail
