/*
 * Answers one yes-or-no question from the level controller, the plane and an optional gate,
 * reading their state without changing it.
 */
#include "game/world/FlightUnderway.h"

#include "game/flight/AeroplaneController.h"
#include "game/gameplay/gameManager.h"

namespace game {

bool flightUnderway(const engine::Handle<engine::GameObject>& finishGate) {
    const gameManager* level = gameManager::instance.get();
    if (!level || level->fail) return false;
    const AeroplaneController* plane = AeroplaneController::instance.get();
    if (!plane || !plane->enabled() || plane->ForwardSpeed() < kStandingSpeed) return false;
    const engine::GameObject* gate = finishGate.get();
    // Without a gate, the earlier checks alone decide.
    return !gate || gate->activeSelf();
}

}  // namespace game
