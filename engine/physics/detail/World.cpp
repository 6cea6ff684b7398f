/*
 * Owns the records of colliders and bodies and runs the physics step in a fixed order. Adding a
 * component files a record by creation order and marks the structure dirty, so its Bullet objects
 * are built later by rebuildStructure. Removing one takes it out of Bullet at once and moves the
 * record to a retired list. A step first frees retired records, then follows transforms and
 * rebuilds, applies forces, runs Bullet, writes poses back, and finally turns the new contacts
 * into events.
 */
#include "engine/physics/detail/World.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyMotion.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ContactTracker.h"

namespace engine::physics_detail {

namespace {

// Keeps the list sorted however late a component is enabled: with orders 1 and 4 present, a record
// of order 3 goes between them.
template <class Record>
void insertByOrder(std::vector<std::unique_ptr<Record>>& list, std::unique_ptr<Record> record) {
    const auto at = std::upper_bound(
        list.begin(), list.end(), record->order,
        [](std::uint64_t order, const std::unique_ptr<Record>& r) { return order < r->order; });
    list.insert(at, std::move(record));
}

// The record must be in the list. The binary search finds the first record with the same order; if
// that is a different one, a linear search by address finds the right one.
template <class Record>
std::unique_ptr<Record> takeOut(std::vector<std::unique_ptr<Record>>& list, const Record& record) {
    auto at = std::lower_bound(
        list.begin(), list.end(), record.order,
        [](const std::unique_ptr<Record>& r, std::uint64_t order) { return r->order < order; });
    if (at == list.end() || at->get() != &record)
        at = std::find_if(list.begin(), list.end(),
                          [&](const std::unique_ptr<Record>& r) { return r.get() == &record; });
    std::unique_ptr<Record> owned = std::move(*at);
    list.erase(at);
    return owned;
}

}  // namespace

World::World(Engine& engine)
    : engine_(engine),
      bullet_(std::make_unique<BulletWorld>()),
      contacts_(std::make_unique<ContactTracker>()) {}

World::~World() {
    // Components that are still enabled outlive their world: cut them loose.
    for (auto& c : colliders_) {
        if (c->object) bullet_->remove(*c->object);
        c->object.reset();
        c->collider->record_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) bullet_->removeBody(*b->body);
        b->inWorld = false;
        b->rigidbody->record_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
    freeRetired();
}

// --- registration ------------------------------------------------------------------------

void World::addCollider(Collider& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord>(collider);
    record->world = this;
    collider.record_ = record.get();
    insertByOrder(colliders_, std::move(record));
    structureDirty_ = true;
}

void World::removeCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    // For a Child or Wheel this also takes the body out of the Bullet world and sets
    // structureDirty_; the other placements leave nothing to rebuild.
    unplace(*record);
    contacts_->forget(*record);
    record->registered = false;
    collider.record_ = nullptr;
    retiredColliders_.push_back(takeOut(colliders_, *record));
}

void World::colliderChanged(Collider& collider) {
    if (!collider.record_) return;
    collider.record_->shapeDirty = true;
    structureDirty_ = true;
}

void World::addBody(Rigidbody& rb) {
    if (rb.record_) return;
    auto record = std::make_unique<BodyRecord>(rb);
    record->world = this;
    rb.record_ = record.get();
    insertByOrder(bodies_, std::move(record));
    markAttachmentsBelow(rb.gameObject());
    structureDirty_ = true;
}

void World::removeBody(Rigidbody& rb) {
    BodyRecord* record = rb.record_;
    if (!record) return;
    // rebuildBody gives these velocities to the next Bullet body it creates for this component.
    if (record->body && !rb.isKinematic()) {
        // Kept for when it comes back.
        rb.velocity_ = toGlm(record->body->getLinearVelocity());
        rb.angularVelocity_ = toGlm(record->body->getAngularVelocity());
    }
    // Its colliders leave with it; they come back as static scenery or as part of the next
    // body above, with fresh overlaps.
    for (auto& c : colliders_) {
        if (c->body != record) continue;
        // unplace reaches the owning body through c->body, so it has to run before that link is
        // cleared.
        unplace(*c);
        contacts_->forget(*c);
        c->body = nullptr;
        c->attachDirty = true;
        c->shapeDirty = true;
    }
    // Unplacing a Child or Wheel above has already taken the body out; this covers a body that has
    // neither.
    if (record->inWorld) bullet_->removeBody(*record->body);
    record->inWorld = false;
    record->registered = false;
    rb.record_ = nullptr;
    retiredBodies_.push_back(takeOut(bodies_, *record));
    structureDirty_ = true;
}

void World::objectLeaving(GameObject& object) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Behaviour* component = components[i].get();
        if (auto* collider = dynamic_cast<Collider*>(component)) {
            removeCollider(*collider);
        } else if (auto* rb = dynamic_cast<Rigidbody*>(component)) {
            removeBody(*rb);
        }
    }
}

void World::motionChanged(BodyRecord& body, bool switching) {
    // Without a Bullet body there is nothing to update yet: rebuildBody applies the motion type
    // when it creates one.
    if (body.body) applyMotionType(body, gravity(), switching);
}

// --- the step ----------------------------------------------------------------------------

void World::step(double dt) {
    freeRetired();
    followTransforms();
    rebuildStructure();
    applyDragAndForces(dt);
    applyWheels(dt);
    // Start poses must be taken before Bullet moves the bodies.
    recordStartPoses();
    bullet_->step(dt);
    sweepFastBodies();
    writeBack();
    contacts_->update(*bullet_);
    deliverEvents();
}

void World::prepareForQuery() {
    // Components added or changed since the last step become visible to the query here, without
    // waiting for the next step.
    rebuildStructure();
    bullet_->refreshBoundsForQueries();
}

void World::freeRetired() {
    // Events being delivered may still point at retired records, so a call made from inside a
    // callback frees nothing and leaves them to a later call.
    if (delivering_) return;
    retiredColliders_.clear();
    retiredBodies_.clear();
}

glm::vec3 World::gravity() const {
    return bullet_->gravity();
}

void World::setGravity(const glm::vec3& gravity) {
    bullet_->setGravity(gravity);
    // Bodies that are not in the Bullet world get it when they are built.
}

}  // namespace engine::physics_detail
