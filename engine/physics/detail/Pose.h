#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace engine::physics_detail {

// Position, rotation and scale of an object, composed through its parents the way Transform
// composes them (position, then rotation, then the lossy scale).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// Position and rotation equal, bit for bit: nothing moved.
bool samePlace(const Pose& a, const Pose& b);
bool sameScale(const Pose& a, const Pose& b);

// The pose of `object` in the frame of `frame` (the object itself or one of its ancestors):
// position and rotation relative to that frame's origin and axes, scale in world terms; with no
// frame, the world pose. The world pose is then frame.position + frame.rotation × position.
// Relative poses depend only on the transforms below the frame, so they stay bit-identical while
// the frame moves. `chainKey` receives a key of the object's chain of ancestors, which changes
// when the object or any ancestor is re-parented.
Pose poseOf(const GameObject& object, const GameObject* frame, std::uint64_t& chainKey);

inline Pose worldPoseOf(const GameObject& object) {
    std::uint64_t key = 0;
    return poseOf(object, nullptr, key);
}

}  // namespace engine::physics_detail
