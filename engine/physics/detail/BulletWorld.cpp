/*
 * Wires up a Bullet dynamics world and tracks when its broadphase bounds lag behind. Static
 * objects are put to sleep and Bullet skips them when it refreshes bounds, so moved() must be
 * called after one changes place. Adding a kinematic object or a body, or stepping, sets
 * boundsStale_; refreshBoundsForQueries clears it and has to run before a query that needs current
 * poses.
 */
#include "engine/physics/detail/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ObjectLookup.h"

namespace engine::physics_detail {

// Decides which pairs of objects the broadphase hands to the narrowphase: never two static
// objects (nothing can happen between them) and never two parts of the same body.
class PairFilter : public btOverlapFilterCallback {
  public:
    // Bullet asks this in place of its own group and mask test, so the filter values given in
    // addBody do not affect pairing.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const ObjectOwner first =
            ownerOf(*static_cast<const btCollisionObject*>(a->m_clientObject));
        const ObjectOwner second =
            ownerOf(*static_cast<const btCollisionObject*>(b->m_clientObject));
        if (first.isStatic && second.isStatic) return false;
        // The null test keeps two objects without a body from passing as parts of one.
        if (first.body && first.body == second.body) return false;
        return true;
    }
};

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static objects sleep and are re-bounded only when they move (see moved()).
    world_->setForceUpdateAllAabbs(false);
}

// Defined here, where the types that the header just declares are complete. world_ is the last
// owning member, so it is destroyed before the parts it points to.
BulletWorld::~BulletWorld() = default;

void BulletWorld::addStatic(btCollisionObject& object) {
    object.forceActivationState(ISLAND_SLEEPING);
    world_->addCollisionObject(&object);
}

void BulletWorld::addKinematic(btCollisionObject& object) {
    object.forceActivationState(DISABLE_DEACTIVATION);
    world_->addCollisionObject(&object);
    boundsStale_ = true;
}

void BulletWorld::addBody(btRigidBody& body) {
    world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.forceActivationState(DISABLE_DEACTIVATION);
    boundsStale_ = true;
}

void BulletWorld::remove(btCollisionObject& object) {
    world_->removeCollisionObject(&object);
}

void BulletWorld::removeBody(btRigidBody& body) {
    world_->removeRigidBody(&body);
}

void BulletWorld::moved(btCollisionObject& object) {
    world_->updateSingleAabb(&object);
}

void BulletWorld::step(double dt) {
    // No sub-steps: one step of exactly dt.
    world_->stepSimulation(static_cast<btScalar>(dt), 0);
    // Bullet computes bounds before it moves the bodies, so after a step they describe the earlier
    // poses.
    boundsStale_ = true;
}

void BulletWorld::refreshBoundsForQueries() {
    if (!boundsStale_) return;
    boundsStale_ = false;
    world_->updateAabbs();
}

glm::vec3 BulletWorld::gravity() const {
    return toGlm(world_->getGravity());
}

// Bullet also passes the new value on to active bodies, except those flagged
// BT_DISABLE_WORLD_GRAVITY by applyMotionType.
void BulletWorld::setGravity(const glm::vec3& gravity) {
    world_->setGravity(toBullet(gravity));
}

}  // namespace engine::physics_detail
