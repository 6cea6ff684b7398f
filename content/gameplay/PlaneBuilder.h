#pragma once

#include "content/gameplay/PlaneCatalog.h"
#include "engine/core/Engine.h"

namespace content {

// Builds plane `index` of the catalogue, inactive, as the level start expects it: an object
// "Plane" + index tagged "Player" with its rigid body and flight model, the two-axis input
// adapter (enabled), the four-axis adapter, the autopilot and the route follower (disabled);
// child 0 the wreck (inactive), child 1 the intact model, then the collision shapes, the landing
// gear (three wheels under "Gear"), the collector volume tagged "checkCollector", the propellers
// (the flight model's two slots; a single-engine plane fills slot 0 only), the two engine fires
// (inactive), the trail and the boost effect (inactive). The plane's origin lies on the ground
// under its wheels, so a spawn point on a runway's surface stands it there.
engine::GameObject& buildPlane(engine::Engine& e, const PlaneSpec& spec, int index,
                               engine::GameObject* parent = nullptr);

}  // namespace content
