#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class btTransform;

namespace engine::physics_detail {

struct BodyRecord;

// Operations on a placed body's Bullet state, shared by Rigidbody and the world.

// Mass, inertia, kinematic flags and gravity from the Rigidbody's settings. Switching between
// kinematic and dynamic leaves the body at rest.
void applyMotionType(BodyRecord& body, const glm::vec3& worldGravity, bool switching);
// Moves the body so that its object is at this world pose. Kinematic bodies get no velocity
// from the move.
void placeBody(BodyRecord& body, const glm::vec3& position, const glm::quat& rotation);
// The world pose of the body's object, from Bullet.
glm::vec3 bodyObjectPosition(const BodyRecord& body);
glm::quat bodyObjectRotation(const BodyRecord& body);
// The centre-of-mass frame in the object's frame: Bullet's body transform is the object's
// transform times this.
btTransform centreOfMassFrame(const BodyRecord& body);

}  // namespace engine::physics_detail
