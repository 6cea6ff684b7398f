#pragma once

#include "engine/core/Engine.h"

namespace app::window {

// The window's frame-rate read-out: a canvas above every other interface, "FPSCounter", with
// the game's frame counter (GameFPSCounter) writing into its label "FPSCounter/Panel/Text"
// ("60 FPS"), at the bottom middle of the window. It survives scene loads; the window shows
// it while the graphics settings say so (the save's "showFps", or --show-fps).
engine::GameObject& buildFpsOverlay(engine::Engine& e);

}  // namespace app::window
