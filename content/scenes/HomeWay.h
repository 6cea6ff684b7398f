#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace content {

// The way home from a level: binds a Home button of the heads-up display (after its own
// `uiManager` steps, which store "FromGameplay" = 1) to the scene's home loading screen, which
// it builds on first use: a canvas "HomeLoading" above the display carrying `ScreenLoading`,
// whose hidden panel "HomeLoading/LoadingP" carries a `Loader`. The button shows the panel; its
// bar ("LoadingP/LoadingSlider") fills in 100 physics steps (2 s) and the menu loads.
void bindHomeWay(engine::Engine& e, engine::Button& home);

}  // namespace content
