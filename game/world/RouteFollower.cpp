/*
 * Steers a plane through an ordered list of rings by feeding targets to its autopilot. Enabling
 * finds the route, swaps the controls and sets the first target; each physics step then tests
 * whether the current ring's plane was crossed and moves the index on. Once the index reaches the
 * ring count, the steps only test the finish box.
 */
#include "game/world/RouteFollower.h"

#include <glm/geometric.hpp>

#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/gameplay/LevelLoader.h"

namespace game {

void RouteFollower::inspect(engine::Inspector<RouteFollower>& t) {
    t.field("route", &RouteFollower::route)
        .field("next", &RouteFollower::next)
        .field("passed", &RouteFollower::passed)
        .field("missed", &RouteFollower::missed)
        .field("finished", &RouteFollower::finished)
        .property("enabled", &RouteFollower::enabled, &RouteFollower::setEnabled)
        .property("target", &RouteFollower::target);
}

void RouteFollower::onEnable() {
    // A route found once is kept, so enabling again resumes on it with the same index and counts.
    if (!route) {
        LevelLoader* loader = LevelLoader::Instance.get();
        if (loader && loader->CurrentLevel)
            route = loader->CurrentLevel->getComponent<LevelRoute>();
        if (!route) route = engine().findObjectOfType<LevelRoute>(true);
    }
    if (auto* manual = getComponent<AeroplaneUserControl2Axis>()) manual->setEnabled(false);
    if (auto* manual = getComponent<AeroplaneUserControl4Axis>()) manual->setEnabled(false);
    if (auto* pilot = getComponent<AeroplaneAiControl>()) pilot->setEnabled(true);
    aim();
}

void RouteFollower::onDisable() {
    if (auto* pilot = getComponent<AeroplaneAiControl>()) pilot->setEnabled(false);
    if (auto* manual = getComponent<AeroplaneUserControl2Axis>()) manual->setEnabled(true);
}

engine::Handle<engine::GameObject> RouteFollower::target() const {
    const LevelRoute* r = route.get();
    if (!r) return {};
    // With 5 rings, indices 0 to 4 give rings and 5 gives the finish.
    if (next < r->checkpointCount()) return r->checkpoints[static_cast<std::size_t>(next)];
    return r->finish;
}

void RouteFollower::aim() {
    // The stored side was measured against the previous target and says nothing about the new one.
    sideKnown_ = false;
    if (auto* pilot = getComponent<AeroplaneAiControl>()) pilot->SetTarget(target());
}

void RouteFollower::fixedUpdate() {
    const LevelRoute* r = route.get();
    const engine::GameObject* goal = target().get();
    if (!r || !goal) return;
    const glm::vec3 plane = transform().position();
    const engine::Transform& gate = goal->transform();

    if (next >= r->checkpointCount()) {
        const glm::vec3 local = gate.inverseTransformPoint(plane);
        const glm::vec3 half = r->finishSize * 0.5f;
        // Tested in the gate's own axes: a width of 20 allows local x from -10 to 10.
        if (glm::all(glm::lessThanEqual(glm::abs(local), half))) finished = true;
        return;
    }

    const glm::vec3 fromRing = plane - gate.position();
    const float side = glm::dot(fromRing, gate.forward());
    // Counts only a crossing from behind to in front, such as -3 then 2. A plane that starts
    // beyond the ring must first get behind it.
    if (sideKnown_ && side_ < 0.0f && side >= 0.0f) {
        // Removing the part along the ring's axis leaves the distance from its centre within its
        // plane.
        const float offCentre = glm::length(fromRing - gate.forward() * side);
        const float radius = r->radii.at(static_cast<std::size_t>(next));
        if (offCentre <= radius) {
            ++passed;
        } else {
            ++missed;
        }
        ++next;
        aim();
        return;
    }
    side_ = side;
    sideKnown_ = true;
}

}  // namespace game
