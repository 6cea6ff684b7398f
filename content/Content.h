#pragma once

#include "engine/core/Engine.h"

namespace content {

// The scene the game opens on: the splash, the first scene of the start-up chain.
inline constexpr const char* kStartScene = "Splash";

// Installs the game's content into an engine: the build list of scenes and what each asset
// path instantiates.
void install(engine::Engine& e);

}  // namespace content
