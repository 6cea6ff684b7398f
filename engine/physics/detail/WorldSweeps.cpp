// Continuous collision for fast bodies: each child shape swept from where the step started to
// where it ended, against the static scenery.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ObjectLookup.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {

namespace {

// How deep a sweep may start inside the scenery before it counts as a hit: resting and
// sliding contact is left to the solver.
constexpr float kAllowedPenetration = 0.04f;

// The first static solid collider a swept shape of `own` meets while moving into it.
class SceneryHit : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SceneryHit(const btVector3& from, const btVector3& to, const BodyRecord& own)
        : ClosestConvexResultCallback(from, to), motion_(to - from), own_(own) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectOwner owner = ownerOf(*object);
        if (owner.body == &own_ || !owner.collider || !owner.isStatic) return false;
        return !owner.collider->trigger && owner.collider->registered;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // Moving along or away from the surface is not passing through it.
        if (normal.dot(motion_) >= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    btVector3 motion_;
    const BodyRecord& own_;
};

}  // namespace

void World::recordStartPoses() {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (b.inWorld) b.body->getWorldTransform().getOpenGLMatrix(b.startOfStep);
    }
}

void World::sweepFastBodies() {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.inWorld || b.rigidbody->isKinematic()) continue;
        btRigidBody& body = *b.body;
        const btCompoundShape& compound = *b.compound;
        const int children = compound.getNumChildShapes();
        if (children == 0) continue;
        btTransform start;
        start.setFromOpenGLMatrix(b.startOfStep);
        const btTransform end = body.getWorldTransform();
        // Slow enough that the step's own contacts catch everything: a quarter of the body's
        // thinnest measure per step.
        btVector3 low;
        btVector3 high;
        compound.getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        const float thinnest = std::min({size.x(), size.y(), size.z()});
        if ((end.getOrigin() - start.getOrigin()).length() <= thinnest * 0.25f) continue;
        float first = 1.0f;
        for (int i = 0; i < children; ++i) {
            const btCollisionShape* child = compound.getChildShape(i);
            if (!child->isConvex()) continue;
            const btTransform& local = compound.getChildTransform(i);
            const btTransform from = start * local;
            const btTransform to = end * local;
            SceneryHit hit(from.getOrigin(), to.getOrigin(), b);
            bullet_->dynamics().convexSweepTest(static_cast<const btConvexShape*>(child), from, to,
                                                hit, kAllowedPenetration);
            if (hit.hasHit()) first = std::min(first, hit.m_closestHitFraction);
        }
        if (!(first < 1.0f)) continue;
        // Stopped where it first touches; it keeps its velocity, and the next step's contact
        // takes it (and reports it), as any contact.
        btTransform stopped;
        stopped.setOrigin(start.getOrigin().lerp(end.getOrigin(), first));
        stopped.setRotation(start.getRotation().slerp(end.getRotation(), first));
        body.setCenterOfMassTransform(stopped);
        body.setInterpolationWorldTransform(stopped);
    }
}

}  // namespace engine::physics_detail
