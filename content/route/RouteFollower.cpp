#include "content/route/RouteFollower.h"

#include <glm/geometric.hpp>

#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/gameplay/LevelLoader.h"

namespace content {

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
    if (!route) {
        game::LevelLoader* loader = game::LevelLoader::Instance.get();
        if (loader && loader->CurrentLevel)
            route = loader->CurrentLevel->getComponent<LevelRoute>();
        if (!route) route = engine().findObjectOfType<LevelRoute>(true);
    }
    if (auto* manual = getComponent<game::AeroplaneUserControl2Axis>()) manual->setEnabled(false);
    if (auto* manual = getComponent<game::AeroplaneUserControl4Axis>()) manual->setEnabled(false);
    if (auto* pilot = getComponent<game::AeroplaneAiControl>()) pilot->setEnabled(true);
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
    if (auto* pilot = getComponent<game::AeroplaneAiControl>()) pilot->SetTarget(target());
}

void RouteFollower::fixedUpdate() {
    const LevelRoute* r = route.get();
    if (!r) return;
    if (const int index = aimedIndex(); index != aimed_) aim(index);
    const engine::GameObject* goal = target().get();
    if (!goal) return;
    const glm::vec3 plane = transform().position();
    const engine::Transform& gate = goal->transform();

    if (aimed_ >= r->markerCount()) {
        const glm::vec3 local = gate.inverseTransformPoint(plane);
        const glm::vec3 half = r->finishSize * 0.5f;
        if (glm::all(glm::lessThanEqual(glm::abs(local), half))) finished = true;
        return;
    }

    const glm::vec3 fromRing = plane - gate.position();
    const float side = glm::dot(fromRing, gate.forward());
    if (sideKnown_ && side_ < 0.0f && side >= 0.0f) {
        const float offCentre = glm::length(fromRing - gate.forward() * side);
        if (offCentre <= r->radii.at(static_cast<std::size_t>(aimed_))) {
            ++passed;
        } else {
            ++missed;
        }
        next = aimed_ + 1;
        aim(aimedIndex());
        return;
    }
    side_ = side;
    sideKnown_ = true;
}

}  // namespace content
