/*
 * Writes the whole local rotation from a running angle, by default 0.2 degrees, then 1.2.
 */
#include "game/world/rotateCheckPoint.h"

namespace game {

void rotateCheckPoint::inspect(engine::Inspector<rotateCheckPoint>& t) {
    t.field("rot", &rotateCheckPoint::rot);
}

void rotateCheckPoint::update() {
    transform().setLocalEulerAngles({0.0f, 180.0f, rot});
    rot += 1.0f;
}

}  // namespace game
