/*
 * Registers the route's data under fixed names; the checkpoint count is computed from the list,
 * hence a property.
 */
#include "game/world/LevelRoute.h"

namespace game {

void LevelRoute::inspect(engine::Inspector<LevelRoute>& t) {
    t.field("checkpoints", &LevelRoute::checkpoints)
        .field("radii", &LevelRoute::radii)
        .field("finish", &LevelRoute::finish)
        .field("finishSize", &LevelRoute::finishSize)
        .property("checkpointCount", &LevelRoute::checkpointCount);
}

}  // namespace game
