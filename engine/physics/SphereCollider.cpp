/*
 * Turns a radius and the object's scale into a Bullet sphere with its offset and volume.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/physics/detail/ConvexShapes.h"
#include "engine/physics/detail/ShapeData.h"

namespace engine {

void SphereCollider::inspect(Inspector<SphereCollider>& t) {
    t.inherit<Collider>().property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // Absolute values keep the radius positive on a mirrored object, and the floor stops it
    // reaching zero: 0.5 at scale (1, -3, 2) gives 1.5, and 0 gives 0.0005.
    const float r = std::max(std::abs(radius_) * std::max({s.x, s.y, s.z}), 0.0005f);
    out.shape = physics_detail::makeSphere(r);
    out.offset = center();
    out.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
}

}  // namespace engine
