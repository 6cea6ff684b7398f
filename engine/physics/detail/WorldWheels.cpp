// Wheels: each step, a suspension ray per wheel and the forces of its spring, damper and tyre.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/BodyMotion.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ObjectLookup.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {

namespace {

// A tyre rolling on firm ground: the share of the load that holds it back.
constexpr float kRollingResistance = 0.02f;
// Grip along the tyre (the most that rolling resistance and the brake together can hold back).
constexpr float kForwardGrip = 1.0f;

// The nearest solid collider under a wheel that is not part of its own body.
class WheelRay : public btCollisionWorld::ClosestRayResultCallback {
  public:
    WheelRay(const btVector3& from, const btVector3& to, const BodyRecord& own)
        : ClosestRayResultCallback(from, to), own_(own) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectOwner owner = ownerOf(*object);
        if (owner.body == &own_) return false;
        if (owner.collider && (owner.collider->trigger || !owner.collider->registered))
            return false;
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // A ray that starts inside a shape does not stand on it.
        if (!(result.m_hitFraction > 0.0f)) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    const BodyRecord& own_;
};

// The mass a push along `direction` at `offset` from the centre of mass meets.
float effectiveMass(const btRigidBody& body, const btVector3& offset, const btVector3& direction) {
    const btVector3 arm = offset.cross(direction);
    const float inverse =
        body.getInvMass() + direction.dot((body.getInvInertiaTensorWorld() * arm).cross(offset));
    return inverse > 0.0f ? 1.0f / inverse : 0.0f;
}

// One wheel's cast, before its forces are worked out, and the tyre's frame and limits on the
// ground.
struct WheelContact {
    WheelCollider* wheel = nullptr;
    bool grounded = false;
    btVector3 point{0.0f, 0.0f, 0.0f};
    btVector3 normal{0.0f, 1.0f, 0.0f};
    btVector3 up{0.0f, 1.0f, 0.0f};  // the suspension's axis, from the ground to the mount
    btVector3 forward{0.0f, 0.0f, 1.0f};
    float extension = 0.0f;  // how far the wheel's centre hangs below the mount
    float travel = 0.0f;
    float radius = 0.0f;
    const btCollisionObject* ground = nullptr;
    // On the ground:
    btVector3 offset{0.0f, 0.0f, 0.0f};  // from the body's centre of mass
    btVector3 along{0.0f, 0.0f, 0.0f};   // zero when the wheel stands on its side
    btVector3 across{0.0f, 0.0f, 0.0f};
    float massAlong = 0.0f;
    float massAcross = 0.0f;
    float holdBack = 0.0f;  // most impulse along the tyre this step
    float grip = 0.0f;      // most impulse across it
    float impulseAlong = 0.0f;
    float impulseAcross = 0.0f;
};

WheelContact castWheel(BulletWorld& bullet, const BodyRecord& b, const btTransform& objectFrame,
                       ColliderRecord& c) {
    WheelContact contact;
    auto& wheel = static_cast<WheelCollider&>(*c.collider);
    contact.wheel = &wheel;
    const glm::vec3 scale = glm::abs(c.pose.scale);
    contact.radius =
        std::max(std::abs(wheel.radius()) * std::max({scale.x, scale.y, scale.z}), 0.0005f);
    contact.travel = std::max(0.0f, wheel.suspensionDistance() * scale.y);
    const btTransform mount = objectFrame * shapeTransform(c.pose, wheel.center());
    const btMatrix3x3& axes = mount.getBasis();
    contact.up = axes * btVector3(0.0f, 1.0f, 0.0f);
    const float steer = glm::radians(wheel.steerAngle());
    contact.forward = axes * btVector3(std::sin(steer), 0.0f, std::cos(steer));
    const btVector3 from = mount.getOrigin();
    const btVector3 to = from - contact.up * (contact.travel + contact.radius);
    WheelRay ray(from, to, b);
    bullet.dynamics().rayTest(from, to, ray);
    if (!ray.hasHit()) return contact;
    contact.grounded = true;
    contact.point = ray.m_hitPointWorld;
    contact.normal = ray.m_hitNormalWorld.safeNormalize();
    contact.extension =
        ray.m_closestHitFraction * (contact.travel + contact.radius) - contact.radius;
    contact.ground = ray.m_collisionObject;
    return contact;
}

// What a wheel pushes its body with, the ground body (when it is one that moves) gets back.
void pushGround(const WheelContact& w, const btRigidBody* ground, const btVector3& force,
                const btVector3& impulse) {
    if (!ground || ground->isStaticOrKinematicObject()) return;
    auto* other = const_cast<btRigidBody*>(ground);
    const btVector3 at = w.point - other->getCenterOfMassPosition();
    other->applyForce(-force, at);
    if (!impulse.isZero()) other->applyImpulse(-impulse, at);
}

// The tyres' friction for one body, solved together: impulses at each wheel, each within its
// tyre's limits, that bring the wheels' sliding across and their rolling along (as far as the
// rolling resistance and brakes reach) to a stop by the end of the step, given the step's other
// forces. They are applied as forces of the step.
void applyTyres(btRigidBody& body, std::vector<WheelContact>& contacts, float step) {
    constexpr int kIterations = 8;
    btVector3 linear = body.getLinearVelocity() +
                       (body.getTotalForce() * body.getInvMass() + body.getGravity()) * step;
    btVector3 angular =
        body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * step;
    const btMatrix3x3& inverseInertia = body.getInvInertiaTensorWorld();
    auto push = [&](const btVector3& offset, const btVector3& impulse) {
        linear += impulse * body.getInvMass();
        angular += inverseInertia * offset.cross(impulse);
    };
    auto solve = [&](const WheelContact& w, const btVector3& axis, float mass, float limit,
                     float& accumulated) {
        const float speed = (linear + angular.cross(w.offset)).dot(axis);
        const float wanted = std::clamp(accumulated - mass * speed, -limit, limit);
        push(w.offset, axis * (wanted - accumulated));
        accumulated = wanted;
    };
    for (int i = 0; i < kIterations; ++i) {
        for (WheelContact& w : contacts) {
            if (!w.grounded || w.along.isZero()) continue;
            solve(w, w.across, w.massAcross, w.grip, w.impulseAcross);
            solve(w, w.along, w.massAlong, w.holdBack, w.impulseAlong);
        }
    }
    for (const WheelContact& w : contacts) {
        if (!w.grounded || w.along.isZero()) continue;
        const btVector3 force = (w.along * w.impulseAlong + w.across * w.impulseAcross) / step;
        body.applyForce(force, w.offset);
        pushGround(w, btRigidBody::upcast(w.ground), force, btVector3(0.0f, 0.0f, 0.0f));
    }
}

}  // namespace

void World::applyWheels(double dt) {
    const float step = static_cast<float>(dt);
    bool boundsFresh = false;
    std::vector<WheelContact> contacts;
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (b.wheels.empty() || !b.inWorld) continue;
        const Rigidbody& rb = *b.rigidbody;
        if (rb.isKinematic()) {
            for (ColliderRecord* c : b.wheels) {
                auto& wheel = static_cast<WheelCollider&>(*c->collider);
                wheel.grounded_ = false;
                wheel.suspensionForce_ = 0.0f;
            }
            continue;
        }
        if (!boundsFresh) {
            bullet_->refreshBoundsForQueries();
            boundsFresh = true;
        }
        btRigidBody& body = *b.body;
        const btTransform objectFrame = body.getWorldTransform() * centreOfMassFrame(b).inverse();
        contacts.clear();
        int grounded = 0;
        for (ColliderRecord* c : b.wheels) {
            contacts.push_back(castWheel(*bullet_, b, objectFrame, *c));
            if (contacts.back().grounded) ++grounded;
        }
        // The spring of each wheel carries an even share of the body's weight at its target.
        const float sprungMass = rb.mass() / static_cast<float>(b.wheels.size());
        const float weight = rb.useGravity() ? sprungMass * glm::length(gravity()) : 0.0f;
        const btVector3 centre = body.getCenterOfMassPosition();
        for (WheelContact& w : contacts) {
            WheelCollider& wheel = *w.wheel;
            wheel.grounded_ = w.grounded;
            wheel.suspensionForce_ = 0.0f;
            if (!w.grounded) continue;
            wheel.groundPoint_ = toGlm(w.point);
            const btVector3 offset = w.point - centre;
            btVector3 velocity = body.getVelocityInLocalPoint(offset);
            const btRigidBody* groundBody = btRigidBody::upcast(w.ground);
            if (groundBody && !groundBody->isStaticObject())
                velocity -= groundBody->getVelocityInLocalPoint(
                    w.point - groundBody->getCenterOfMassPosition());

            // The spring and the damper, along the suspension.
            const float omega = glm::two_pi<float>() * std::max(0.0f, wheel.suspensionFrequency());
            const float rest = w.travel * glm::clamp(wheel.targetPosition(), 0.0f, 1.0f);
            const float closing = -velocity.dot(w.up);  // > 0 while the suspension compresses
            const float extension = std::max(0.0f, w.extension);
            float load =
                weight + sprungMass * omega * omega * (rest - extension) +
                sprungMass * 2.0f * std::max(0.0f, wheel.suspensionDamping()) * omega * closing;
            load = std::max(0.0f, load) * std::max(0.0f, w.up.dot(w.normal));
            btVector3 impulse(0.0f, 0.0f, 0.0f);
            const float approach = -velocity.dot(w.normal);
            if (w.extension <= 0.0f && approach > 0.0f) {
                // Pressed past its travel: the bump stop takes the rest of the fall at once,
                // shared by the wheels on the ground.
                const float stop =
                    effectiveMass(body, offset, w.normal) * approach / static_cast<float>(grounded);
                impulse += w.normal * stop;
                load += stop / step;
            }
            wheel.suspensionForce_ = load;
            body.applyForce(w.normal * load, offset);
            if (!impulse.isZero()) body.applyImpulse(impulse, offset);
            pushGround(w, groundBody, w.normal * load, impulse);

            // The tyre's frame: rolling along it, gripping across it.
            w.offset = offset;
            btVector3 along = w.forward - w.normal * w.forward.dot(w.normal);
            if (along.length2() > 1e-8f) {
                w.along = along.normalized();
                w.across = w.normal.cross(w.along);
                w.massAlong = effectiveMass(body, offset, w.along);
                w.massAcross = effectiveMass(body, offset, w.across);
            }
            w.holdBack =
                std::min(kForwardGrip * load, kRollingResistance * load +
                                                  std::max(0.0f, wheel.brakeTorque()) / w.radius) *
                step;
            w.grip = std::max(0.0f, wheel.sidewaysFriction()) * load * step;
        }
        applyTyres(body, contacts, step);
    }
}

}  // namespace engine::physics_detail
