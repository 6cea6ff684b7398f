/*
 * Composes an object's transform chain from the root down, restarting position and rotation at an
 * optional frame, and hashes the chain's addresses on the way so that re-parenting shows up as a
 * different key.
 */
#include "engine/physics/detail/Pose.h"

#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine::physics_detail {

namespace {

std::uint64_t mixKey(std::uint64_t key, const void* link) {
    return (key ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(link))) *
           0x100000001b3ull;
}

// Root first, the same operations in the same order as Transform::position, rotation and
// lossyScale, so the results match them bit for bit.
void compose(const GameObject& object, const GameObject* frame, Pose& pose, std::uint64_t& key) {
    const Transform& t = object.transform();
    if (const GameObject* parent = object.parent()) {
        compose(*parent, frame, pose, key);
        pose.position = pose.position + pose.rotation * (pose.scale * t.localPosition());
        pose.rotation = pose.rotation * t.localRotation();
        pose.scale = pose.scale * t.localScale();
    } else {
        pose.position = t.localPosition();
        pose.rotation = t.localRotation();
        pose.scale = t.localScale();
    }
    key = mixKey(key, &object);
    // What lies above the frame drops out of position and rotation here, but scale is kept: below
    // a root frame scaled by 2, a child at local (1, 0, 0) gets position (2, 0, 0).
    if (&object == frame) {
        pose.position = glm::vec3(0.0f);
        pose.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

}  // namespace

bool samePlace(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

bool sameScale(const Pose& a, const Pose& b) {
    return a.scale == b.scale;
}

Pose poseOf(const GameObject& object, const GameObject* frame, std::uint64_t& chainKey) {
    Pose pose;
    chainKey = 0xcbf29ce484222325ull;
    compose(object, frame, pose, chainKey);
    return pose;
}

}  // namespace engine::physics_detail
