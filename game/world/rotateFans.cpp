/*
 * Turns relative to the current rotation, so no angle is stored.
 */
#include "game/world/rotateFans.h"

namespace game {

void rotateFans::inspect(engine::Inspector<rotateFans>&) {}

void rotateFans::fixedUpdate() {
    transform().rotate({0.0f, 0.0f, kDegreesPerStep});
}

}  // namespace game
