#pragma once

#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

// Static access to the running engine's physics world, for game code (the world is created on
// first use). Layers are the objects' GameObject::layer(), 0 to 31; a layer mask has bit
// (1 << layer) set for each layer it lets through.
//
// Queries see solid colliders only, never triggers. They see the world as the last step left it,
// plus colliders enabled or changed since; a transform moved by game code is picked up by the
// next step. A ray that starts inside a collider does not hit that collider.
struct Physics {
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray, within maxDistance. A zero direction, or a maxDistance that
    // is not positive, hits nothing.
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    // Every collider the ray meets (its first hit on each), nearest first.
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);

    // World gravity, (0, -9.81, 0) unless set.
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& gravity);
};

}  // namespace engine
