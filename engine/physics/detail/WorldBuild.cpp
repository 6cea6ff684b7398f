// Building the Bullet objects of colliders and bodies from their records.
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyMotion.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {

namespace {
// Bullet multiplies the frictions of two surfaces: 0.6 between any two of ours.
constexpr float kSurfaceFriction = 0.7745967f;
// Inertia per unit of mass of a body with no solid volume: a unit cube's.
constexpr float kUnitCubeInertia = 1.0f / 6.0f;
}  // namespace

// The order of the passes matters, because each one feeds the next: a collider that changes body
// gets shapeDirty, and building a Child or Wheel marks its body dirty. Bodies therefore come last,
// and one with several changed colliders is rebuilt once.
void World::rebuildStructure() {
    if (!structureDirty_) return;
    for (auto& c : colliders_)
        if (c->attachDirty) resolveAttachment(*c);
    for (auto& c : colliders_)
        if (c->shapeDirty) buildCollider(*c);
    for (auto& b : bodies_)
        if (b->dirty) rebuildBody(*b);
    // Cleared only at the end, since takeOutOfWorld sets the flag again while the passes run.
    structureDirty_ = false;
}

// Finds the nearest body, starting with the object itself. A Rigidbody without a record is passed
// over, so its colliders go to the next body above, or to the scenery when null is returned.
BodyRecord* World::bodyFor(const GameObject& object) const {
    for (const GameObject* g = &object; g; g = g->parent())
        for (const auto& component : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->record_)
                return rb->record_;
    return nullptr;
}

void World::markAttachmentsBelow(const GameObject& object) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get());
            collider && collider->record_)
            collider->record_->attachDirty = true;
    // The walk does not stop at nested bodies; colliders that still resolve to the same body are
    // left untouched by resolveAttachment.
    for (const auto& child : object.children()) markAttachmentsBelow(*child);
    structureDirty_ = true;
}

void World::resolveAttachment(ColliderRecord& c) {
    c.attachDirty = false;
    BodyRecord* body = bodyFor(c.collider->gameObject());
    if (body == c.body) return;
    // Moving to another body (or to the scenery) ends the collider's overlaps, as leaving does.
    unplace(c);
    contacts_->forget(c);
    // Changed only after unplace, which needs the old body in order to take it out of the world.
    // The shape pass then places the collider for the new one.
    c.body = body;
    c.shapeDirty = true;
}

void World::unplace(ColliderRecord& c) {
    switch (c.placement) {
        case Placement::Child:
        case Placement::Wheel:
            // The compound (or the wheel list) still lists it: the body stays out until it is
            // rebuilt.
            if (c.body) takeOutOfWorld(*c.body);
            break;
        case Placement::Static:
        case Placement::Satellite:
            // Bullet refers to the object by address, so it is removed there before it is freed.
            if (c.object) bullet_->remove(*c.object);
            c.object.reset();
            break;
        case Placement::None:
            break;
    }
    c.placement = Placement::None;
    c.childIndex = -1;
}

// Only the membership in the world ends: the btRigidBody is kept, velocities included, and
// rebuildBody puts it back. Repeated calls, one per changed collider, remove it once.
void World::takeOutOfWorld(BodyRecord& b) {
    if (b.inWorld) bullet_->removeBody(*b.body);
    b.inWorld = false;
    b.dirty = true;
    structureDirty_ = true;
}

void World::buildCollider(ColliderRecord& c) {
    c.shapeDirty = false;
    // The old placement goes first, because a Bullet object in the world would otherwise still use
    // the shape that reset destroys.
    unplace(c);
    c.shape.reset();
    const GameObject& object = c.collider->gameObject();
    std::uint64_t key = 0;
    const Pose world = poseOf(object, nullptr, key);
    c.chainKey = key;
    try {
        c.collider->buildShape(c.shape, world.scale);
    } catch (const std::exception& e) {
        // Drops whatever was built before the exception. The record stays at Placement::None with
        // shapeDirty already cleared, so the build is not tried again until something marks it
        // dirty.
        c.shape.reset();
        engine_.log().write(LogLevel::Error,
                            fmt::format("{} on '{}' is left out of the physics world: {}",
                                        c.collider->type().name(), object.path(), e.what()));
        return;
    }
    if (c.shape.wheel) {
        // A wheel without a body carries nothing; with one, it is cast for it each step.
        if (!c.body) return;
        c.placement = Placement::Wheel;
        // The key covers the whole chain whatever the frame, so this call yields the value already
        // stored in chainKey.
        c.pose = poseOf(object, &c.body->rigidbody->gameObject(), key);
        takeOutOfWorld(*c.body);
        return;
    }
    if (c.shape.empty()) return;
    c.trigger = c.collider->isTrigger();
    if (!c.body) {
        c.placement = Placement::Static;
        c.pose = world;
        placeOwnObject(c);
    } else if (c.trigger || c.shape.concave) {
        // Collision flags belong to a whole Bullet object, so a trigger inside the compound could
        // not be the only part without contact response.
        c.placement = Placement::Satellite;
        c.pose = world;
        placeOwnObject(c);
    } else {
        c.placement = Placement::Child;
        c.pose = poseOf(object, &c.body->rigidbody->gameObject(), key);
        takeOutOfWorld(*c.body);
    }
}

void World::placeOwnObject(ColliderRecord& c) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape.shape.get());
    // Pointer and tag go together: ownerOf and colliderOf pick the cast by the tag.
    object->setUserPointer(&c);
    object->setUserIndex(kColliderObjectTag);
    int flags = c.placement == Placement::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                 : btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet still finds the contacts of such an object but applies no push.
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(kSurfaceFriction);
    object->setRestitution(0.0f);
    const btTransform transform = shapeTransform(c.pose, c.shape.offset);
    object->setWorldTransform(transform);
    object->setInterpolationWorldTransform(transform);
    c.object = std::move(object);
    if (c.placement == Placement::Static) {
        bullet_->addStatic(*c.object);
    } else {
        bullet_->addKinematic(*c.object);
    }
}

void World::rebuildBody(BodyRecord& b) {
    b.dirty = false;
    if (b.inWorld) bullet_->removeBody(*b.body);
    b.inWorld = false;

    childScratch_.clear();
    b.wheels.clear();
    // colliders_ is sorted by creation order, so child indices and the wheel list come out in that
    // order too.
    for (auto& c : colliders_) {
        if (c->body != &b) continue;
        if (c->placement == Placement::Child) childScratch_.push_back(c.get());
        if (c->placement == Placement::Wheel) b.wheels.push_back(c.get());
    }
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(childScratch_.size()));
    for (std::size_t i = 0; i < childScratch_.size(); ++i) {
        ColliderRecord& c = *childScratch_[i];
        // Must equal the position in the compound, which is how colliderOf finds the collider of a
        // contact.
        c.childIndex = static_cast<int>(i);
        c.shape.shape->setUserPointer(&c);
        compound->addChildShape(shapeTransform(c.pose, c.shape.offset), c.shape.shape.get());
    }
    computeMass(b, *compound);

    Rigidbody& rb = *b.rigidbody;
    if (!b.body) {
        // No motion state is passed; placeBody sets the pose below.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get(),
                                                      btVector3(1.0f, 1.0f, 1.0f));
        info.m_friction = kSurfaceFriction;
        info.m_restitution = 0.0f;
        info.m_linearDamping = 0.0f;
        info.m_angularDamping = 0.0f;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kBodyObjectTag);
        b.body->setLinearVelocity(toBullet(rb.velocity_));
        b.body->setAngularVelocity(toBullet(rb.angularVelocity_));
    } else {
        // The existing body keeps its velocities through a rebuild; only its shape is exchanged.
        b.body->setCollisionShape(compound.get());
    }
    // This frees the previous compound, so it must come after the body has been pointed at the new
    // one.
    b.compound = std::move(compound);

    applyMotionType(b, gravity(), false);
    b.pose = worldPoseOf(rb.gameObject());
    // With both poses equal, drawing between steps does not blend from a pose that predates the
    // rebuild.
    b.previousPose = b.pose;
    b.showing = false;
    placeBody(b, b.pose.position, b.pose.rotation);
    // Added last, when shape, motion type and pose are all set.
    bullet_->addBody(*b.body);
    b.inWorld = true;
}

void World::computeMass(BodyRecord& b, btCompoundShape& compound) {
    // The colliders share the mass by volume: that sets the centre of mass and the inertia.
    const int count = compound.getNumChildShapes();
    float total = 0.0f;
    for (const ColliderRecord* c : childScratch_) total += c->shape.volume;
    // Also taken when there are no children or the total is NaN. The children then stay in the
    // object's frame, which matches the identity centre-of-mass frame set here.
    if (!(total > 0.0f)) {
        b.comPosition = glm::vec3(0.0f);
        b.comRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        b.unitInertia = glm::vec3(kUnitCubeInertia);
        return;
    }
    massScratch_.assign(static_cast<std::size_t>(count), 0.0f);
    // The shares add up to 1, which makes the resulting inertia per unit of mass. Volumes 1 and 3
    // give 0.25 and 0.75; with those children centred at x = 0 and x = 4, the centre of mass lies
    // at x = 3.
    for (int i = 0; i < count; ++i)
        massScratch_[static_cast<std::size_t>(i)] =
            childScratch_[static_cast<std::size_t>(i)]->shape.volume / total;
    btTransform principal;
    btVector3 inertia;
    compound.calculatePrincipalAxisTransform(massScratch_.data(), principal, inertia);
    // Bullet moves the principal frame: the children are expressed in it.
    const btTransform toPrincipal = principal.inverse();
    // Passing false skips the bounds update for each child; recalculateLocalAabb does it once
    // after the loop.
    for (int i = 0; i < count; ++i)
        compound.updateChildTransform(i, toPrincipal * compound.getChildTransform(i), false);
    compound.recalculateLocalAabb();
    b.comPosition = toGlm(principal.getOrigin());
    b.comRotation = glm::normalize(toGlm(principal.getRotation()));
    // Bullet treats an inertia of 0 as an axis that cannot turn, so each axis is kept above zero.
    b.unitInertia = glm::max(toGlm(inertia), glm::vec3(1e-6f));
}

}  // namespace engine::physics_detail
