/*
 * Moves fuel from the level's tank into a running total, one physics step at a time.
 */
#include "game/world/FuelBurn.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/gameplay/gameManager.h"
#include "game/world/FlightUnderway.h"

namespace game {

void FuelBurn::inspect(engine::Inspector<FuelBurn>& t) {
    t.field("rate", &FuelBurn::rate)
        .field("finishGate", &FuelBurn::finishGate)
        .field("burnt", &FuelBurn::burnt);
}

void FuelBurn::fixedUpdate() {
    if (!flightUnderway(finishGate)) return;
    gameManager& level = *gameManager::instance;
    // Capped at what is left: a 0.2 step on 0.05 units takes 0.05. A negative tank gives 0.
    const float use = std::min(rate * engine::Time::deltaTime(), std::max(level.currentFuel, 0.0f));
    level.currentFuel -= use;
    burnt += use;
}

}  // namespace game
