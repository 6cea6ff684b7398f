/*
 * Connects the engine's module hooks to physics_detail::World, which does the work. With
 * interpolation on, transforms switch between two states: beforeFixedStep puts the true poses
 * back, fixedStep advances from them, and afterFixedSteps shows blended ones for the frame.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/detail/World.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : world_(std::make_unique<physics_detail::World>(engine)) {}

// Defined here, where World is a complete type, as unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* world = engine.module<PhysicsWorld>()) return *world;
    return static_cast<PhysicsWorld&>(engine.addModule(std::make_unique<PhysicsWorld>(engine)));
}

void PhysicsWorld::beforeFixedStep() {
    world_->restoreTruePoses();
}

void PhysicsWorld::fixedStep(double dt) {
    world_->step(dt);
}

void PhysicsWorld::afterFixedSteps() {
    const Clock& clock = world_->engine().clock();
    // The time since the last fixed step as a fraction of a step: with steps of 0.02 s, 0.005 s
    // gives 0.25. The clamp below keeps the blend from running past either pose.
    const double alpha = (clock.time() - clock.fixedTime()) / Clock::kFixedDeltaTime;
    world_->showInterpolated(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

void PhysicsWorld::setInterpolation(bool on) {
    world_->setInterpolation(on);
    // Transforms may still show a blended pose, so the true ones return at once.
    if (!on) world_->restoreTruePoses();
}

bool PhysicsWorld::interpolation() const {
    return world_->interpolation();
}

void PhysicsWorld::objectDeactivated(GameObject& object) {
    world_->objectLeaving(object);
}

void PhysicsWorld::endOfFrame() {
    world_->endOfFrame();
}

glm::vec3 PhysicsWorld::gravity() const {
    return world_->gravity();
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    world_->setGravity(gravity);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask) {
    return world_->raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 int layerMask) {
    return world_->raycastAll(origin, direction, maxDistance, layerMask);
}

std::size_t PhysicsWorld::bodyCount() const {
    return world_->bodyCount();
}

std::size_t PhysicsWorld::colliderCount() const {
    return world_->colliderCount();
}

}  // namespace engine
