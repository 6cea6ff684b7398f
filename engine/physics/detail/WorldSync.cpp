// Following the transforms that game code moves, drag and forces, and writing poses back.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyMotion.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {

void World::followTransform(BodyRecord& b) {
    if (!b.inWorld) return;  // placed from its transform when it is rebuilt
    const Pose pose = worldPoseOf(b.rigidbody->gameObject());
    if (b.showing) {
        // Drawn between steps: the transform holds the in-between pose, not a move.
        if (samePlace(pose, b.shownPose)) return;
        b.showing = false;
    }
    if (!samePlace(pose, b.pose)) {
        // A teleport, or a kinematic body following its transform: nothing to draw between.
        placeBody(b, pose.position, pose.rotation);
        b.previousPose = pose;
        bullet_->markBoundsStale();
    }
    b.pose = pose;
}

void World::followTransforms() {
    for (auto& record : bodies_) followTransform(*record);
    for (auto& record : colliders_) {
        ColliderRecord& c = *record;
        if (c.placement == Placement::None || c.attachDirty || c.shapeDirty) continue;
        const bool wheel = c.placement == Placement::Wheel;
        const bool child = c.placement == Placement::Child || wheel;
        if (child && !c.body->inWorld) continue;
        std::uint64_t key = 0;
        const Pose pose = poseOf(c.collider->gameObject(),
                                 child ? &c.body->rigidbody->gameObject() : nullptr, key);
        if (key != c.chainKey) {
            // Re-parented: it may belong to another body now.
            c.attachDirty = true;
            c.shapeDirty = true;
            structureDirty_ = true;
            continue;
        }
        if (!sameScale(pose, c.pose)) {
            c.shapeDirty = true;
            structureDirty_ = true;
            continue;
        }
        if (samePlace(pose, c.pose)) continue;
        c.pose = pose;
        if (wheel) continue;  // cast from where it is now at the step
        const btTransform transform = shapeTransform(pose, c.shape.offset);
        if (child) {
            // Moved within its body: the body keeps its mass properties.
            c.body->compound->updateChildTransform(
                c.childIndex, centreOfMassFrame(*c.body).inverse() * transform, true);
        } else {
            c.object->setWorldTransform(transform);
            c.object->setInterpolationWorldTransform(transform);
            if (c.placement == Placement::Static) {
                bullet_->moved(*c.object);
            } else {
                bullet_->markBoundsStale();
            }
        }
    }
}

void World::applyDragAndForces(double dt) {
    const float step = static_cast<float>(dt);
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        const Rigidbody& rb = *b.rigidbody;
        if (!b.inWorld || rb.isKinematic()) {
            b.velocityBeforeStep = glm::vec3(0.0f);
            continue;
        }
        btRigidBody& body = *b.body;
        const btVector3 velocity =
            body.getLinearVelocity() * std::max(0.0f, 1.0f - rb.drag() * step);
        btVector3 spin = body.getAngularVelocity() * std::max(0.0f, 1.0f - rb.angularDrag() * step);
        const float speed = spin.length();
        const float limit = std::max(0.0f, rb.maxAngularVelocity());
        if (speed > limit) spin *= speed > 0.0f ? limit / speed : 0.0f;
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(spin);
        b.velocityBeforeStep = toGlm(velocity);
        body.applyCentralForce(toBullet(rb.force_));
        body.applyTorque(toBullet(rb.torque_));
    }
}

void World::writeBack() {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        Rigidbody& rb = *b.rigidbody;
        rb.force_ = glm::vec3(0.0f);
        rb.torque_ = glm::vec3(0.0f);
        if (!b.inWorld || rb.isKinematic()) continue;
        Transform& transform = rb.transform();
        transform.setPosition(bodyObjectPosition(b));
        transform.setRotation(bodyObjectRotation(b));
        b.previousPose = b.pose;
        // The pose as the transform now reports it: only a later change is a teleport.
        b.pose = worldPoseOf(rb.gameObject());
    }
}

void World::showInterpolated(float alpha) {
    if (!interpolation_) return;
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.inWorld || b.rigidbody->isKinematic()) continue;
        GameObject& object = b.rigidbody->gameObject();
        // Moved by game code since it was last shown or written: keep what the game put there.
        if (!samePlace(worldPoseOf(object), b.showing ? b.shownPose : b.pose)) {
            b.showing = false;
            continue;
        }
        Transform& transform = object.transform();
        transform.setPosition(glm::mix(b.previousPose.position, b.pose.position, alpha));
        transform.setRotation(glm::slerp(b.previousPose.rotation, b.pose.rotation, alpha));
        b.shownPose = worldPoseOf(object);
        b.showing = true;
    }
}

void World::restoreTruePoses() {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.showing) continue;
        b.showing = false;
        GameObject& object = b.rigidbody->gameObject();
        if (!samePlace(worldPoseOf(object), b.shownPose)) continue;  // a teleport by game code
        Transform& transform = object.transform();
        transform.setPosition(b.pose.position);
        transform.setRotation(b.pose.rotation);
        b.pose = worldPoseOf(object);
    }
}

}  // namespace engine::physics_detail
