#pragma once

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game::flightmath {

// The game's conventions for vectors and rotations: +z forward, +y up, +x right; a rotation that
// "looks along" a direction turns +z onto it.

// The vector scaled to length 1, or zero when it is 1e-5 long or shorter.
inline glm::vec3 normalizeSafe(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// The rotation that looks along `forward` with its up as close to `up` as it can be. A zero
// forward gives no rotation; an up along the forward is replaced by another axis.
inline glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 z = normalizeSafe(forward);
    if (z == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        const glm::vec3 other = std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1);
        x = glm::cross(other, z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

// The unsigned angle between two directions, in degrees (0 when either is zero).
inline float angleDegrees(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

// Moves `current` towards `target` by the fraction of the gap that a rate of `rate` per second
// covers in `dt`: frame-rate independent smoothing.
inline float smoothingFraction(float rate, float dt) {
    return 1.0f - std::exp(-rate * dt);
}

}  // namespace game::flightmath
