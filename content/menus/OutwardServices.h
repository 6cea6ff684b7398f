#pragma once

#include "engine/core/Engine.h"

namespace content {

// The menu's outward-facing services, from the asset "Links": the daily reminder (rescheduled
// at every visit), the SHARE button under the page buttons, and below it the row promoting
// other games, one shown at a time.
void buildOutwardServices(engine::Engine& e, engine::GameObject& menus);

}  // namespace content
