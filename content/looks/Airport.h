#pragma once

#include "engine/core/Engine.h"
#include "game/gameplay/gameManager.h"

namespace content {

// The airport beside every level's runway (the runway runs along z through the origin, 800 m
// long; the airport lies east of it, +x): taxiway and apron, the terminal with its jet bridges,
// three hangars, the control tower, a fuel farm, a radar, a car park and a windsock. It starts
// inactive: loading an environment shows it (`desertAirport`) and paints it with that
// environment's textures.
//
// The materials the environments repaint: `airportMaterial` 0 the terminal's facade, 1 the
// hangars' walls, 2 the roofs; `airportMainMaterial` 0 the apron, 1 the control tower. The
// level controller gives an airport material the environment's texture as its main texture and
// as its detail map (which doubles what it multiplies), so those textures are drawn at the
// square root of half the colour meant: the two together show that colour.
void buildAirport(engine::Engine& e, game::gameManager& level);

}  // namespace content
