/*
 * Converts vectors, rotations and poses between GLM and Bullet.
 */
#include "engine/physics/detail/BulletMath.h"

#include <LinearMath/btTransform.h>

namespace engine::physics_detail {

btVector3 toBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion toBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
btTransform toBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// This glm constructor takes w first, where Bullet's takes it last.
glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// The offset is scaled, then rotated: unrotated at (0, 1, 0) with scale 2, offset (1, 0, 0) lands
// at (2, 1, 0).
btTransform shapeTransform(const Pose& pose, const glm::vec3& offset) {
    return toBullet(pose.position + pose.rotation * (pose.scale * offset), pose.rotation);
}

}  // namespace engine::physics_detail
