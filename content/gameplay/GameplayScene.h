#pragma once

#include "engine/core/Engine.h"

namespace content {

// The gameplay scene "Gameplay1" (build position 4). It reads the level tables
// ("StoryMode/Levels", "CheckPointMode/Levels") and the plane catalogue ("planes") and builds:
// the level controller "gameManager" with the level records of both modes (each level's object
// "tecTicalLevels/Level" + index or "rescueLevels/Level" + index, holding its "SpawnPoint"),
// the level loader "LevelLoader" (it creates the level's world), the follow cameras and their
// manager, the airport, the fifteen planes "Planes/Plane0" to "Planes/Plane14" (inactive until the
// level start keeps one), the heads-up display "HUD" and the sun. The services of the whole run
// are created first.
void buildGameplayScene(engine::Engine& e);

}  // namespace content
