/*
 * Turns the contact points Bullet holds into enter, stay and exit events for pairs of colliders.
 * update() runs collect, groupIntoPairs and diff in that order: points go into raw_, sorted runs
 * of them become the pairs in current_, and comparing those with active_, the pairs of the
 * previous update, gives events_. Pairs refer to raw_ by index, so contactsOf answers for the
 * latest update alone.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ObjectLookup.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics_detail {

namespace {

// Solid colliders touch from this separation on, so that resting contact does not flicker;
// Bullet keeps the points of a contact until they are further apart than its breaking
// threshold (0.02).
constexpr float kContactOffset = 0.01f;

bool isDynamic(const ColliderRecord& c) {
    return c.body && !c.body->rigidbody->isKinematic();
}

// The trigger flag is part of the key: when a touching pair turns from solid to trigger, the old
// pair exits and a new one enters.
auto pairKey(const PairState& p) {
    return std::make_tuple(p.lo->order, p.hi->order, p.trigger);
}

bool pairLess(const PairState& a, const PairState& b) {
    return pairKey(a) < pairKey(b);
}

// sequence breaks ties, as std::sort may reorder equal elements; a pair's points stay in the order
// collect met them.
bool contactLess(const RawContact& a, const RawContact& b) {
    return std::make_tuple(a.lo->order, a.hi->order, a.trigger, a.sequence) <
           std::make_tuple(b.lo->order, b.hi->order, b.trigger, b.sequence);
}

glm::vec3 velocityOf(const ColliderRecord& c, bool beforeStep) {
    const BodyRecord* b = c.body;
    if (!b || !b->body || b->rigidbody->isKinematic()) return glm::vec3(0.0f);
    return beforeStep ? b->velocityBeforeStep : toGlm(b->body->getLinearVelocity());
}

PairEvent eventFor(const PairState& pair, PairEventKind kind) {
    const bool beforeStep = kind == PairEventKind::Enter;
    PairEvent e{pair, kind, velocityOf(*pair.lo, beforeStep), velocityOf(*pair.hi, beforeStep)};
    // An ended pair's firstContact refers to an earlier raw_, so the count is zeroed; Stay events
    // carry no contacts either.
    if (kind != PairEventKind::Enter) e.pair.contactCount = 0;
    return e;
}

}  // namespace

void ContactTracker::update(const BulletWorld& world) {
    collect(world);
    groupIntoPairs();
    diff();
}

void ContactTracker::collect(const BulletWorld& world) {
    raw_.clear();
    const btCollisionDispatcher& dispatcher = world.dispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject& first = *manifold->getBody0();
        const btCollisionObject& second = *manifold->getBody1();
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            ColliderRecord* a = colliderOf(first, point.m_index0);
            ColliderRecord* b = colliderOf(second, point.m_index1);
            if (!a || !b || a == b || !a->registered || !b->registered) continue;
            if (!a->body && !b->body) continue;
            const bool trigger = a->trigger || b->trigger;
            const float separation = point.getDistance();
            // Triggers need touch or overlap, solid pairs just closeness: a separation of 0.005
            // counts for solids but not for a trigger.
            if (trigger ? separation > 0.0f : separation > kContactOffset) continue;
            // Solid contact without a dynamic body is dropped, while a trigger pair needs just one
            // body, kinematic or not.
            if (!trigger && !isDynamic(*a) && !isDynamic(*b)) continue;
            // lo gets the lower order, so a pair has one key whichever way Bullet lists it. The
            // normal flips with the swap and so points from hi to lo.
            const bool swap = b->order < a->order;
            // Bullet's normal points from the second object towards the first.
            const glm::vec3 normal = toGlm(point.m_normalWorldOnB);
            raw_.push_back(RawContact{
                swap ? b : a, swap ? a : b, trigger, static_cast<std::uint32_t>(raw_.size()),
                toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                swap ? -normal : normal, separation});
        }
    }
}

// Sorting puts a pair's points side by side: (1,2), (1,2), (1,5) become an entry with firstContact
// 0 and count 2, then one with 2 and 1.
void ContactTracker::groupIntoPairs() {
    std::sort(raw_.begin(), raw_.end(), contactLess);
    current_.clear();
    for (std::size_t i = 0; i < raw_.size(); ++i) {
        const RawContact& r = raw_[i];
        if (!current_.empty()) {
            PairState& last = current_.back();
            if (last.lo == r.lo && last.hi == r.hi && last.trigger == r.trigger) {
                ++last.contactCount;
                continue;
            }
        }
        current_.push_back(PairState{r.lo, r.hi, r.trigger, static_cast<std::uint32_t>(i), 1});
    }
}

// Merges two lists sorted by pairLess. With current (1,2), (2,3) and active (1,2), (1,4), the
// first pair continues, (1,4) exits and (2,3) enters. Exits are listed first, then enters, then
// stays; a continuing solid pair yields no event.
void ContactTracker::diff() {
    events_.clear();
    enters_.clear();
    stays_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < current_.size() || j < active_.size()) {
        if (j == active_.size() || (i < current_.size() && pairLess(current_[i], active_[j]))) {
            enters_.push_back(eventFor(current_[i++], PairEventKind::Enter));
        } else if (i == current_.size() || pairLess(active_[j], current_[i])) {
            events_.push_back(eventFor(active_[j++], PairEventKind::Exit));
        } else {
            if (current_[i].trigger) stays_.push_back(eventFor(current_[i], PairEventKind::Stay));
            ++i;
            ++j;
        }
    }
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    events_.insert(events_.end(), stays_.begin(), stays_.end());
    active_.swap(current_);
}

std::span<const RawContact> ContactTracker::contactsOf(const PairState& pair) const {
    return {raw_.data() + pair.firstContact, pair.contactCount};
}

// Drops the collider's pairs without an Exit event. It must run before the record is destroyed, as
// the next diff reads order through lo and hi.
void ContactTracker::forget(const ColliderRecord& collider) {
    std::erase_if(active_,
                  [&](const PairState& p) { return p.lo == &collider || p.hi == &collider; });
}

}  // namespace engine::physics_detail
