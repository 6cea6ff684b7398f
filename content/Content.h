#pragma once

#include "engine/core/Engine.h"

namespace content {

// The scene the game opens on: the splash, the first scene of the start-up chain.
inline constexpr const char* kStartScene = "Splash";

// Installs the game's content into an engine: the build list of scenes, what each asset path
// instantiates, and where a player goes when a scene cannot start or be built (the main menu,
// once it is a real scene; until then the current scene stays).
void install(engine::Engine& e);

}  // namespace content
