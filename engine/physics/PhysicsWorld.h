#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace physics_detail {
class World;
}

// The engine module that runs the rigid-body simulation over Bullet. It is created on first use
// (PhysicsWorld::of), so scenes and tests need no setup. Every engine fixed step it runs exactly
// one physics step of that length (no sub-steps):
// 1. picks up what game code changed: transforms moved (teleports, kinematic bodies, moved
//    static colliders, colliders re-parented), colliders and bodies added, changed or resized;
// 2. applies drag and this step's continuous forces, then steps the world;
// 3. writes the poses of dynamic bodies back to their transforms and clears the forces;
// 4. delivers the trigger and contact events that the step found (see Collider).
class PhysicsWorld final : public EngineModule {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The engine's physics world, added to it if it has none yet.
    static PhysicsWorld& of(Engine& engine);

    void beforeFixedStep() override;
    void fixedStep(double dt) override;
    void afterFixedSteps() override;
    void objectDeactivated(GameObject& object) override;
    void endOfFrame() override;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

    // See Physics::raycast and Physics::raycastAll.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance, int layerMask);
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance, int layerMask);

    // Drawing between steps, for the window: dynamic bodies' transforms show the pose between
    // their last two steps that matches each frame's time, so motion stepped at 50 Hz looks
    // smooth at any frame rate. Game code sees it in update and lateUpdate (the follow cameras
    // move with it); fixedUpdate and the step see the true pose. Off by default, so headless
    // runs see only step poses.
    void setInterpolation(bool on);
    bool interpolation() const;

    // How many rigid bodies and colliders take part (for tests and benchmarks).
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

    physics_detail::World& internals() { return *world_; }

  private:
    std::unique_ptr<physics_detail::World> world_;
};

}  // namespace engine
