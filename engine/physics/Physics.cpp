/*
 * Forwards each static call to the current engine's PhysicsWorld, looked up anew every time, so no
 * world is cached here. The lookup adds the world when there is none, so even reading the gravity
 * can create it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& world() {
    return PhysicsWorld::of(Engine::current());
}
}  // namespace

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask) {
    return world().raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      int layerMask) {
    // Filled in and then dropped, as this overload only tells whether the ray met something.
    RaycastHit hit;
    return world().raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask) {
    return world().raycastAll(origin, direction, maxDistance, layerMask);
}

glm::vec3 Physics::gravity() {
    return world().gravity();
}

void Physics::setGravity(const glm::vec3& gravity) {
    world().setGravity(gravity);
}

}  // namespace engine
