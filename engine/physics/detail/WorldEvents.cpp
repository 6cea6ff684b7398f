// Delivering the trigger and contact events of a step to the behaviours of both sides.
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {

namespace {

// Every behaviour of the object that has woken, enabled or not, while the receiving collider is
// still in the world.
template <class Call>
void notify(GameObject& object, const ColliderRecord& receiver, Call&& call) {
    // The list is walked by index and its size is asked for on each pass, so no iterator is held
    // across a hook, which may add components.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Checked before each behaviour, not once, because the hook that just ran may have taken
        // the collider out of the world; the behaviours after it then hear nothing.
        if (!receiver.registered) return;
        Behaviour& behaviour = *components[i];
        if (behaviour.awoken()) call(behaviour);
    }
}

// A collider on a child object reports to that object first and then to the object holding its
// body. When both are the same object it is told once.
template <class Call>
void notifyBothObjects(const ColliderRecord& receiver, Call&& call) {
    GameObject& own = receiver.collider->gameObject();
    notify(own, receiver, call);
    // The first round of hooks ran game code, so the registration and the body are looked at again
    // before the body is followed.
    if (!receiver.registered || !receiver.body) return;
    GameObject& bodyObject = receiver.body->rigidbody->gameObject();
    if (&bodyObject != &own) notify(bodyObject, receiver, call);
}

}  // namespace

// For each pair the lo side hears before the hi side. The loop walks the tracker's own list, so
// that list must not change until the last hook has returned.
void World::deliverEvents() {
    delivering_ = true;
    const std::vector<PairEvent>& events = contacts_->events();
    for (const PairEvent& event : events) {
        deliverSide(event, true);
        deliverSide(event, false);
    }
    delivering_ = false;
}

void World::deliverSide(const PairEvent& event, bool toLo) {
    const ColliderRecord& self = toLo ? *event.pair.lo : *event.pair.hi;
    const ColliderRecord& other = toLo ? *event.pair.hi : *event.pair.lo;
    // Only the receiver has to be registered. The other side may have left the world, yet its
    // record and collider are still read below.
    if (!self.registered) return;
    Collider& otherCollider = *other.collider;

    if (event.pair.trigger) {
        void (Behaviour::*hook)(Collider&) = &Behaviour::onTriggerStay;
        std::string_view name = "onTriggerStay";
        if (event.kind == PairEventKind::Enter) {
            hook = &Behaviour::onTriggerEnter;
            name = "onTriggerEnter";
        } else if (event.kind == PairEventKind::Exit) {
            hook = &Behaviour::onTriggerExit;
            name = "onTriggerExit";
        }
        notifyBothObjects(self, [&](Behaviour& b) {
            engine_.guarded(b, name, [&] { (b.*hook)(otherCollider); });
        });
        return;
    }

    Collision collision;
    collision.collider = &otherCollider;
    collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
    collision.gameObject = &otherCollider.gameObject();
    // The receiver's velocity minus the other's: with lo at 3 and hi at 1 along an axis, lo is
    // given 2 and hi is given -2.
    collision.relativeVelocity =
        toLo ? event.loVelocity - event.hiVelocity : event.hiVelocity - event.loVelocity;
    contactScratch_.clear();
    // Normals are stored pointing towards lo and flipped for hi, so each side gets normals that
    // point at itself.
    for (const RawContact& raw : contacts_->contactsOf(event.pair))
        contactScratch_.push_back(ContactPoint{raw.point,
                                               toLo ? raw.normalTowardsLo : -raw.normalTowardsLo,
                                               raw.separation, self.collider, &otherCollider});
    collision.contacts = contactScratch_;
    const bool enter = event.kind == PairEventKind::Enter;
    notifyBothObjects(self, [&](Behaviour& b) {
        engine_.guarded(b, enter ? "onCollisionEnter" : "onCollisionExit", [&] {
            if (enter) {
                b.onCollisionEnter(collision);
            } else {
                b.onCollisionExit(collision);
            }
        });
    });
}

}  // namespace engine::physics_detail
