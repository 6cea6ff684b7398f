/*
 * Turns the ring positions of a level into one moving point for the autopilot to chase. Each
 * physics step picks the ring to aim at, moves that point, then tests whether the plane has
 * crossed the ring's plane since the last step. `aim` is the one place that changes `aimed_`, and
 * it forgets the remembered side at the same time, so two sides are compared only for the same
 * ring. `target` reads `aimed_`, not `next`, and so changes only once `aim` has run.
 */
#include "content/route/RouteFollower.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/gameplay/LevelLoader.h"

namespace content {

namespace {
// The speed at which the cross-track gain is measured: faster planes turn onto the axis as
// firmly as slow ones, since they need more room to make the turn.
constexpr float kReferenceSpeed = 120.0f;
}  // namespace

void RouteFollower::inspect(engine::Inspector<RouteFollower>& t) {
    t.field("route", &RouteFollower::route)
        .field("next", &RouteFollower::next)
        .field("passed", &RouteFollower::passed)
        .field("missed", &RouteFollower::missed)
        .field("finished", &RouteFollower::finished)
        .property("enabled", &RouteFollower::enabled, &RouteFollower::setEnabled)
        .field("aimDistance", &RouteFollower::aimDistance)
        .field("crossTrackGain", &RouteFollower::crossTrackGain)
        .field("heightCorrection", &RouteFollower::heightCorrection)
        .field("aimPoint", &RouteFollower::aimPoint)
        .property("target", &RouteFollower::target);
}

void RouteFollower::onEnable() {
    if (!route) {
        game::LevelLoader* loader = game::LevelLoader::Instance.get();
        if (loader && loader->CurrentLevel)
            route = loader->CurrentLevel->getComponent<LevelRoute>();
        if (!route) route = engine().findObjectOfType<LevelRoute>(true);
    }
    if (auto* manual = getComponent<game::AeroplaneUserControl2Axis>()) manual->setEnabled(false);
    if (auto* manual = getComponent<game::AeroplaneUserControl4Axis>()) manual->setEnabled(false);
    if (auto* pilot = getComponent<game::AeroplaneAiControl>()) pilot->setEnabled(true);
    if (!aimPoint) aimPoint = engine().createObject("AutopilotAim", &gameObject());
    // Aiming afresh on each enable also drops the side remembered from before a disabled stretch,
    // which could otherwise count as a crossing.
    aim(aimedIndex());
}

void RouteFollower::onDisable() {
    if (auto* pilot = getComponent<game::AeroplaneAiControl>()) pilot->setEnabled(false);
    if (auto* manual = getComponent<game::AeroplaneUserControl2Axis>()) manual->setEnabled(true);
}

int RouteFollower::aimedIndex() const {
    const LevelRoute* r = route.get();
    if (!r) return -1;
    for (int i = next; i < r->markerCount(); ++i)
        if (r->markers[static_cast<std::size_t>(i)]->activeInHierarchy()) return i;
    // With no shown ring left this is a hidden ring, or the marker count once the rings are done,
    // which `target` turns into the finish.
    return next;
}

engine::Handle<engine::GameObject> RouteFollower::target() const {
    const LevelRoute* r = route.get();
    if (!r || aimed_ < 0) return {};
    if (aimed_ < r->markerCount()) return r->markers[static_cast<std::size_t>(aimed_)];
    return r->finish;
}

void RouteFollower::aim(int index) {
    aimed_ = index;
    sideKnown_ = false;
    const engine::GameObject* goal = target().get();
    // The point is placed before the autopilot is given it, so it does not start on a stale
    // position. Without a goal the autopilot's target is emptied.
    if (goal) steer(goal->transform());
    if (auto* pilot = getComponent<game::AeroplaneAiControl>())
        pilot->SetTarget(goal ? aimPoint : engine::Handle<engine::GameObject>());
}

void RouteFollower::steer(const engine::Transform& goal) {
    engine::GameObject* point = aimPoint.get();
    if (!point) return;
    const engine::Transform& self = transform();
    const glm::vec3 plane = self.position();
    const glm::vec3 axis = goal.forward();
    // Headings in the horizontal plane; "right" is clockwise seen from above.
    auto flat = [](glm::vec3 v) {
        const glm::vec2 h(v.x, v.z);
        const float n = glm::length(h);
        // A nearly vertical vector has no usable heading; +z stands in for it and avoids a
        // division by almost zero.
        return n > 1e-4f ? h / n : glm::vec2(0.0f, 1.0f);
    };
    const glm::vec2 way = flat(axis);
    const glm::vec2 nose = flat(self.forward());
    auto rightOf = [](glm::vec2 h) { return glm::vec2(h.y, -h.x); };
    const glm::vec2 offset(plane.x - goal.position().x, plane.z - goal.position().z);
    const float crossTrack = glm::dot(offset, rightOf(way));  // metres right of the axis
    // Positive when the axis points to the right of the nose, the same sign as `turn`.
    const float headingError = std::atan2(glm::dot(way, rightOf(nose)), glm::dot(way, nose));
    // Turn onto the axis, and towards it in proportion to the distance off it (a Stanley
    // steering law): the autopilot banks by the angle at which the aim point lies.
    const float turn =
        std::clamp(headingError + std::atan2(-crossTrack * crossTrackGain, kReferenceSpeed),
                   -glm::radians(60.0f), glm::radians(60.0f));
    // Rotates the nose clockwise by `turn`. Example: flying parallel to the axis, 100 m right of
    // it with gain 0.6, gives atan(-60 / 120), about -27 degrees, so the aim point lies to the
    // left.
    const float c = std::cos(turn), s = std::sin(turn);
    const glm::vec2 bearing(nose.x * c + rightOf(nose).x * s, nose.y * c + rightOf(nose).y * s);

    // The height: the axis's, a look-ahead further on, the error exaggerated so that the
    // autopilot makes it up in time.
    const float t = glm::dot(plane - goal.position(), axis);
    const float axisHeight = (goal.position() + axis * t).y;
    const float aheadHeight = (goal.position() + axis * (t + aimDistance)).y;
    const float height = aheadHeight - (plane.y - axisHeight) * heightCorrection;
    point->transform().setPosition(
        {plane.x + bearing.x * aimDistance, height, plane.z + bearing.y * aimDistance});
}

void RouteFollower::fixedUpdate() {
    const LevelRoute* r = route.get();
    if (!r) return;
    // Rings may be shown or hidden between steps, so the choice is checked again before the goal
    // is used.
    if (const int index = aimedIndex(); index != aimed_) aim(index);
    const engine::GameObject* goal = target().get();
    if (!goal) return;
    const glm::vec3 plane = transform().position();
    const engine::Transform& gate = goal->transform();
    steer(gate);

    if (aimed_ >= r->markerCount()) {
        // Testing in the gate's own space lets the box turn with the gate.
        const glm::vec3 local = gate.inverseTransformPoint(plane);
        const glm::vec3 half = r->finishSize * 0.5f;
        if (glm::all(glm::lessThanEqual(glm::abs(local), half))) finished = true;
        return;
    }

    const glm::vec3 fromRing = plane - gate.position();
    const float side = glm::dot(fromRing, gate.forward());
    // Counts only a change from behind the ring to its plane or beyond, such as -1.5 to 0.9;
    // flying back through does not count. The first step after `aim` merely records the side.
    if (sideKnown_ && side_ < 0.0f && side >= 0.0f) {
        // Taking out the part along the axis leaves the distance from the ring's centre line,
        // however far past the plane this step ended. `radii` needs an entry for each marker.
        const float offCentre = glm::length(fromRing - gate.forward() * side);
        if (offCentre <= r->radii.at(static_cast<std::size_t>(aimed_))) {
            ++passed;
        } else {
            ++missed;
        }
        // Counts on from the aimed ring, not from `next`: with `next` at 2 and ring 4 aimed at, it
        // becomes 5, and the skipped rings are neither passed nor missed.
        next = aimed_ + 1;
        aim(aimedIndex());
        return;
    }
    side_ = side;
    sideKnown_ = true;
}

}  // namespace content
