/*
 * Keeps one autopilot flag for the whole program and passes it to route followers, at once for the
 * current plane and through engageAutopilot for a new level's planes.
 */
#include "content/route/Autopilot.h"

#include "content/route/RouteFollower.h"
#include "game/flight/AeroplaneController.h"

namespace content {

namespace {
bool g_autopilot = false;
}  // namespace

bool autopilotOn() {
    return g_autopilot;
}

void setAutopilot(bool on) {
    g_autopilot = on;
    if (game::AeroplaneController* plane = game::AeroplaneController::instance.get())
        if (auto* follower = plane->getComponent<RouteFollower>()) follower->setEnabled(on);
}

void engageAutopilot(const std::vector<engine::Handle<engine::GameObject>>& planes) {
    // With the flag off, the followers are left as they are.
    if (!g_autopilot) return;
    for (const auto& plane : planes)
        if (engine::GameObject* go = plane.get())
            if (auto* follower = go->getComponent<RouteFollower>()) follower->setEnabled(true);
}

}  // namespace content
