#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace content {

// The demonstration autopilot (`propwash --autopilot`, the driver's `autopilot on|off`): while
// it is on, the route follower of the plane being flown has the controls, in the level being
// played and in every level started after it. Off hands the controls back to the player.
void setAutopilot(bool on);
bool autopilotOn();

// Called by the gameplay scene's builder with its planes: with the autopilot on, each plane's
// route follower takes the controls when the level start shows that plane.
void engageAutopilot(const std::vector<engine::Handle<engine::GameObject>>& planes);

}  // namespace content
