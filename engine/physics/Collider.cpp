/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it, and
 * changed properties reach the world through shapeChanged. The link is record_; while it is null,
 * changes just stay in the fields.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace engine {

namespace {
std::uint64_t g_collidersCreated = 0;
}  // namespace

void Collider::inspect(Inspector<Collider>& t) {
    t.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger)
        .property("center", &Collider::center, &Collider::setCenter);
}

Collider::Collider() : order_(++g_collidersCreated) {}

Collider::~Collider() {
    if (record_) record_->world->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object, so a body there wins over one on a parent. A
    // disabled body is passed over and the search goes on upward, to the root if need be.
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (const auto& component : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->enabled())
                return rb;
    return nullptr;
}

void Collider::shapeChanged() {
    if (record_) record_->world->colliderChanged(*this);
}

void Collider::onEnable() {
    PhysicsWorld::of(engine()).internals().addCollider(*this);
}

void Collider::onDisable() {
    if (record_) record_->world->removeCollider(*this);
}

}  // namespace engine
