/*
 * Rebuilds the local rotation from a running angle, holding x and z at zero.
 */
#include "game/world/rotateY.h"

namespace game {

void rotateY::inspect(engine::Inspector<rotateY>& t) {
    t.field("rot", &rotateY::rot);
}

void rotateY::update() {
    transform().setLocalEulerAngles({0.0f, rot, 0.0f});
    rot -= 1.0f;
}

}  // namespace game
