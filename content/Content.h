#pragma once

#include "engine/core/Engine.h"

namespace content {

// The name of the scene the game opens on.
inline constexpr const char* kStartScene = "Demo";

// Installs the game's content into an engine: the build list of scenes and what each asset
// path instantiates.
void install(engine::Engine& e);

}  // namespace content
