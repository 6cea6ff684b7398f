#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/Records.h"

namespace engine {
class Collider;
class Engine;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

class BulletWorld;
class ContactTracker;
struct PairEvent;

// The physics world behind PhysicsWorld: the records of enabled colliders and bodies, their
// Bullet objects, and the step. Structural changes (a collider or body enabled, resized,
// re-parented) are recorded at once and built lazily before the next step or query; removals
// take effect at once. Its parts live in several sources by concern: registration and the step
// (World.cpp), building Bullet objects (WorldBuild.cpp), following transforms and forces
// (WorldSync.cpp), wheels (WorldWheels.cpp), continuous collision (WorldSweeps.cpp), events
// (WorldEvents.cpp) and ray casts (WorldQueries.cpp).
class World {
  public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }
    BulletWorld& bullet() { return *bullet_; }

    // From the components.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void objectLeaving(GameObject& object);
    void motionChanged(BodyRecord& body, bool switching);
    // Builds what was added or changed since the last step (for reads that need the Bullet body).
    void ensureBuilt() { rebuildStructure(); }
    // Takes over a move of the body's transform by game code (a teleport) at once, so that what
    // is read or set on the body next starts from there. The step does the same for every body.
    void followTransform(BodyRecord& body);

    void step(double dt);
    void endOfFrame() { freeRetired(); }

    // Drawing between steps (off unless the app switches it on): after a frame's fixed steps the
    // transforms of dynamic bodies show the pose between the last two steps that matches the
    // frame's time; before the next fixed step's hooks they get their true pose back, so game
    // code in fixedUpdate and the step itself never see the in-between pose. A transform that
    // game code moved meanwhile is left as it is (the step takes it as a teleport).
    void setInterpolation(bool on) { interpolation_ = on; }
    bool interpolation() const { return interpolation_; }
    void showInterpolated(float alpha);
    void restoreTruePoses();

    bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance, int layerMask);
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance, int layerMask);

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }

  private:
    // WorldBuild.cpp
    void rebuildStructure();
    void resolveAttachment(ColliderRecord& c);
    void buildCollider(ColliderRecord& c);
    void placeOwnObject(ColliderRecord& c);
    void rebuildBody(BodyRecord& b);
    void computeMass(BodyRecord& b, btCompoundShape& compound);
    void unplace(ColliderRecord& c);
    void takeOutOfWorld(BodyRecord& b);
    void markAttachmentsBelow(const GameObject& object);
    BodyRecord* bodyFor(const GameObject& object) const;
    // WorldSync.cpp
    void followTransforms();
    void applyDragAndForces(double dt);
    void writeBack();
    // WorldWheels.cpp
    void applyWheels(double dt);
    // WorldSweeps.cpp
    void recordStartPoses();
    void sweepFastBodies();
    // WorldEvents.cpp
    void deliverEvents();
    void deliverSide(const PairEvent& event, bool toLo);
    // World.cpp
    void prepareForQuery();
    void freeRetired();

    Engine& engine_;
    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // by creation order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;         // by creation order
    std::vector<std::unique_ptr<ColliderRecord>> retiredColliders_;
    std::vector<std::unique_ptr<BodyRecord>> retiredBodies_;
    bool structureDirty_ = false;
    bool delivering_ = false;
    bool interpolation_ = false;
    // Reused buffers.
    std::vector<ColliderRecord*> childScratch_;
    std::vector<float> massScratch_;
    std::vector<ContactPoint> contactScratch_;
};

}  // namespace engine::physics_detail
