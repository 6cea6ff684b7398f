/*
 * Holds a body's settings and routes reads and writes to the Bullet body or, without one, to the
 * fields and the transform. The helpers built and placed decide which: both return null when there
 * is no Bullet body to use. Mass, gravity and kinematic changes are stored first and then reported
 * through motionChanged. Continuous forces gather in force_ and torque_, while the instant modes
 * go through the velocity setters.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyMotion.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/World.h"

namespace engine {

using physics_detail::toBullet;
using physics_detail::toGlm;

namespace {

std::uint64_t g_bodiesCreated = 0;
// Floor for setMass, because an impulse is divided by the mass: 0 or a negative mass becomes this
// value.
constexpr float kSmallestMass = 1e-7f;

// The record of a body that is in the world, with its Bullet body built; null otherwise.
physics_detail::BodyRecord* built(physics_detail::BodyRecord* record) {
    if (!record) return nullptr;
    record->world->ensureBuilt();
    // Tested only after ensureBuilt, and it can still be null then, so callers need a fallback.
    return record->body ? record : nullptr;
}

// The same, with a move of the transform by game code taken over first: the pose read or set
// next starts from where the game put the object.
physics_detail::BodyRecord* placed(physics_detail::BodyRecord* record) {
    physics_detail::BodyRecord* r = built(record);
    if (r) r->world->followTransform(*r);
    return r;
}

}  // namespace

void Rigidbody::inspect(Inspector<Rigidbody>& t) {
    t.property("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .property("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
        .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
        .property("maxAngularVelocity", &Rigidbody::maxAngularVelocity,
                  &Rigidbody::setMaxAngularVelocity)
        .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity)
        .property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity)
        .property("position", &Rigidbody::position, &Rigidbody::setPosition);
}

Rigidbody::Rigidbody() : order_(++g_bodiesCreated) {}

Rigidbody::~Rigidbody() {
    if (record_) record_->world->removeBody(*this);
}

void Rigidbody::onEnable() {
    PhysicsWorld::of(engine()).internals().addBody(*this);
}

void Rigidbody::onDisable() {
    if (record_) record_->world->removeBody(*this);
}

void Rigidbody::setMass(float mass) {
    mass_ = std::max(mass, kSmallestMass);
    if (auto* r = built(record_)) r->world->motionChanged(*r, false);
}

void Rigidbody::setUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    if (auto* r = built(record_)) r->world->motionChanged(*r, false);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Zeroed on a switch either way, so no earlier speed is left in the fields when the body turns
    // dynamic again.
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
    if (auto* r = built(record_)) r->world->motionChanged(*r, true);
}

glm::vec3 Rigidbody::velocity() const {
    if (isKinematic_) return glm::vec3(0.0f);
    if (const auto* r = built(record_)) return toGlm(r->body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    if (isKinematic_) return;
    if (auto* r = built(record_)) {
        r->body->setLinearVelocity(toBullet(velocity));
    } else {
        // Without a Bullet body the value waits in the field, where velocity() finds it.
        velocity_ = velocity;
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (isKinematic_) return glm::vec3(0.0f);
    if (const auto* r = built(record_)) return toGlm(r->body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& angularVelocity) {
    if (isKinematic_) return;
    if (auto* r = built(record_)) {
        r->body->setAngularVelocity(toBullet(angularVelocity));
    } else {
        angularVelocity_ = angularVelocity;
    }
}

glm::vec3 Rigidbody::position() const {
    if (const auto* r = placed(record_)) return physics_detail::bodyObjectPosition(*r);
    return transform().position();
}

glm::quat Rigidbody::rotation() const {
    if (const auto* r = placed(record_)) return physics_detail::bodyObjectRotation(*r);
    return transform().rotation();
}

void Rigidbody::setPosition(const glm::vec3& position) {
    // Read before the transform is written: rotation() goes through placed, which would take this
    // very write for a move by game code. For the same reason the code below uses built, not
    // placed.
    const glm::quat turned = rotation();
    transform().setPosition(position);
    if (auto* r = built(record_)) {
        physics_detail::placeBody(*r, position, turned);
        r->pose = physics_detail::worldPoseOf(gameObject());
        // The body moved outside a step, so the bounds Bullet holds for it no longer fit.
        r->world->bullet().markBoundsStale();
    }
}

void Rigidbody::setRotation(const glm::quat& rotation) {
    const glm::vec3 at = position();
    transform().setRotation(rotation);
    if (auto* r = built(record_)) {
        // The body gets a unit quaternion even when the caller's has another length; the transform
        // receives the value as passed.
        physics_detail::placeBody(*r, at, glm::normalize(rotation));
        r->pose = physics_detail::worldPoseOf(gameObject());
        r->world->bullet().markBoundsStale();
    }
}

glm::vec3 Rigidbody::centerOfMass() const {
    if (const auto* r = built(record_)) return r->comPosition;
    return glm::vec3(0.0f);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // Only rotation and position are applied: a centre of (0, 1, 0) on a body at (5, 0, 0), turned
    // 90 degrees about z, lands at (4, 0, 0).
    return position() + rotation() * centerOfMass();
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    // Outside the world the call is dropped, not kept for later.
    if (!record_ || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            return;
        case ForceMode::Acceleration:
            // Stored as a force, using the mass at the time of the call: 3 m/s² on 2 kg adds 6 N.
            force_ += force * mass_;
            return;
        case ForceMode::Impulse:
            // Starts from the current velocity, so impulses in a row add up: 10 on a mass of 2
            // adds 5.
            setVelocity(velocity() + force / mass_);
            return;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + force);
            return;
    }
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    auto* r = built(record_);
    // Unlike addForce, every mode here needs the Bullet body, so without one even a continuous
    // torque is dropped.
    if (!r) return;
    const btRigidBody& body = *r->body;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            return;
        case ForceMode::Acceleration: {
            // Torque = world inertia × angular acceleration, through the principal axes.
            const btMatrix3x3& axes = body.getWorldTransform().getBasis();
            // The basis is a pure rotation, so its transpose is its inverse and turns the world
            // vector into the principal axes, where inertia is one factor per axis.
            const btVector3 local = axes.transpose() * toBullet(torque);
            const btVector3 inertia = toBullet(r->unitInertia * mass_);
            // The inner product is per component: with unturned axes, unit inertia (1, 2, 3) and
            // mass 2, an acceleration of (0, 1, 0) gives a torque of (0, 4, 0).
            torque_ += toGlm(axes * (local * inertia));
            return;
        }
        case ForceMode::Impulse:
            // The inverse inertia plays the part of 1 / mass, so the same impulse can turn the
            // body faster about one axis than another.
            setAngularVelocity(angularVelocity() +
                               toGlm(body.getInvInertiaTensorWorld() * toBullet(torque)));
            return;
        case ForceMode::VelocityChange:
            setAngularVelocity(angularVelocity() + torque);
            return;
    }
}

void Rigidbody::addRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Turned into world space with the rotation at the time of the call; a gathered force keeps
    // that direction if the body is turned before the step.
    addForce(rotation() * force, mode);
}

void Rigidbody::addRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

}  // namespace engine
