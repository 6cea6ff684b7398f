/*
 * Lists the route's data for the inspector; the two counts come from getters, so they follow the
 * vectors' sizes.
 */
#include "content/route/LevelRoute.h"

namespace content {

void LevelRoute::inspect(engine::Inspector<LevelRoute>& t) {
    t.field("markers", &LevelRoute::markers)
        .field("radii", &LevelRoute::radii)
        .field("checkpoints", &LevelRoute::checkpoints)
        .field("finish", &LevelRoute::finish)
        .field("finishSize", &LevelRoute::finishSize)
        .property("markerCount", &LevelRoute::markerCount)
        .property("checkpointCount", &LevelRoute::checkpointCount);
}

}  // namespace content
