/*
 * Works out world poses by walking up the parent chain on each call, with nothing cached, and
 * turns world-space requests back into local values. position(), rotation() and lossyScale()
 * recurse to the root; setPosition and setRotation undo the parent's pose before storing. Each
 * stored change raises this transform's own version_ and leaves its children's alone, so a reader
 * must watch the parents too.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // fmod keeps the sign, so -90 becomes 270 above. A tiny negative remainder plus 360 can round
    // to exactly 360; this brings it to 0 and keeps the result below 360.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}
}  // namespace

glm::quat eulerDegrees(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Products act from right to left, so z turns first. toEulerDegrees relies on this order.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 toEulerDegrees(const glm::quat& q) {
    // The rotation is Ry * Rx * Rz; read the angles back from its matrix (column-major).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // This element is -sin(x). Rounding may push it just past 1, where asin would give NaN, hence
    // the clamp.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; keep roll at 0.
        y = std::atan2(-m[0][2], m[0][0]);
        // Yaw now carries both turns: angles (90, 30, 10) read back as (90, 20, 0), the same
        // rotation.
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    ++version_;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parent();
    // Solves parent * local = world for local. Normalizing stops rounding errors from building up
    // over repeated turns.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    ++version_;
}

// Multiplies axis by axis and ignores rotations between levels, so the skew of a turned child
// under an uneven scale is not represented.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return position() + rotation() * (lossyScale() * local);
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    const glm::vec3 s = lossyScale();
    const glm::vec3 unrotated = glm::inverse(rotation()) * (world - position());
    // An axis scaled to 0 has lost its coordinate, so it reads as 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, s.x), safeDiv(unrotated.y, s.y), safeDiv(unrotated.z, s.z)};
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::translate(const glm::vec3& delta, Space space) {
    const glm::vec3 worldDelta = space == Space::Self ? rotation() * delta : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(const glm::vec3& d, Space space) {
    const glm::quat q = eulerDegrees(d);
    if (space == Space::Self) {
        // With q on the right the turn is about the transform's own axes; on the left, as below,
        // about the world's.
        localRotation_ = glm::normalize(localRotation_ * q);
        ++version_;
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::length(axis) == 0.0f) return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // A quarter turn about +y around the origin takes (0, 0, 1) to (1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace engine
