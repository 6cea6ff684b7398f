#pragma once

#include "engine/core/Engine.h"

namespace content {

// The name of the scene the game opens on. Until the menus exist it starts level index 0 of
// mode 1.
inline constexpr const char* kStartScene = "PlayLevel";

// Installs the game's content into an engine: the build list of scenes, what each asset path
// instantiates, and where a player goes when a scene cannot start or be built (the main menu,
// once it is a real scene; until then the current scene stays).
void install(engine::Engine& e);

}  // namespace content
