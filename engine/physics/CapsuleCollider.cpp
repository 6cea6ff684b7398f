/*
 * Turns a radius, a height and an axis, with the object's scale, into a Bullet capsule, its offset
 * and its volume. Setters store the value as given and call shapeChanged; buildShape later deals
 * with signs, scale and sizes that are too small.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/core/Errors.h"
#include "engine/physics/detail/ConvexShapes.h"
#include "engine/physics/detail/ShapeData.h"

namespace engine {

void CapsuleCollider::inspect(Inspector<CapsuleCollider>& t) {
    t.inherit<Collider>()
        .property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // Thrown before the assignment, so a bad axis leaves the old one; buildShape uses it as a
    // vector index.
    if (axis < 0 || axis > 2)
        throw EngineError(
            fmt::format("a capsule's direction is 0 (x), 1 (y) or 2 (z), not {}", axis));
    direction_ = axis;
    shapeChanged();
}

void CapsuleCollider::buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int a = direction_;
    // The two axes across the capsule, 2 and 0 for a = 1. The waist stays round, so the larger
    // scale wins: scale (2, 1, 3) turns radius 0.5 into 1.5.
    const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float r = std::max(std::abs(radius_) * across, 0.0005f);
    const float length = std::abs(height_) * s[a];
    // Height 2 with r 0.5 leaves 1; with r 1.5 it would be -1, so 0 gives a ball.
    const float cylinder = std::max(0.0f, length - 2.0f * r);
    out.shape = physics_detail::makeCapsule(a, r, cylinder);
    out.offset = center();
    const float pi = std::numbers::pi_v<float>;
    out.volume = pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
}

}  // namespace engine
