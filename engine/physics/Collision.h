#pragma once

#include <glm/vec3.hpp>
#include <span>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two solid colliders touch, as seen by the side that receives the event: the
// normal points from the other collider towards this one (the way this side is pushed), and
// separation is the signed distance between the surfaces there (negative while they overlap).
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// The argument of onCollisionEnter and onCollisionExit: the other side of the contact.
// - collider: the other collider; gameObject: its object; rigidbody: the body it belongs to, or
//   null for static scenery.
// - relativeVelocity: this side's velocity minus the other side's (at the centres of mass).
//   On enter it is the velocity with which the two met, taken before the step resolved the
//   contact; on exit, the velocities after the step.
// - contacts: the touching points on enter; empty on exit. The span is valid only during the
//   call: copy what you need to keep.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 relativeVelocity{0.0f};
    std::span<const ContactPoint> contacts;
};

}  // namespace engine
