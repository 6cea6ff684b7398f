#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/detail/Pose.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace engine::physics_detail {

// Conversions between GLM and Bullet values; only engine/physics sources that include Bullet
// call them.
btVector3 toBullet(const glm::vec3& v);
btQuaternion toBullet(const glm::quat& q);
btTransform toBullet(const glm::vec3& position, const glm::quat& rotation);
glm::vec3 toGlm(const btVector3& v);
glm::quat toGlm(const btQuaternion& q);
// Where a shape with this offset (in its object's frame, before scaling) sits for an object at
// this pose.
btTransform shapeTransform(const Pose& pose, const glm::vec3& offset);

}  // namespace engine::physics_detail
