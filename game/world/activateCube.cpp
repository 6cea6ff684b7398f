/*
 * Switches on each object in a scene-filled list when the bound operation is called; an empty list
 * does nothing.
 */
#include "game/world/activateCube.h"

namespace game {

void activateCube::inspect(engine::Inspector<activateCube>& t) {
    t.field("cubes", &activateCube::cubes).op("activateCube1", &activateCube::activateCube1);
}

void activateCube::activateCube1() {
    for (const auto& cube : cubes) cube->setActive(true);
}

}  // namespace game
