#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

// What a ray cast met: the point on the surface, the surface normal there (facing the ray's
// origin), the distance from the origin, the collider and the rigid body it belongs to (null for
// static colliders). The pointers stay valid for the rest of the frame.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

}  // namespace engine
