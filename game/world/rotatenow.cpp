/*
 * Applies the angle before growing it: by default 500 degrees, then 501.
 */
#include "game/world/rotatenow.h"

namespace game {

void rotatenow::inspect(engine::Inspector<rotatenow>& t) {
    t.field("rot", &rotatenow::rot);
}

void rotatenow::update() {
    transform().setLocalEulerAngles({rot, 0.0f, 0.0f});
    rot += 1.0f;
}

}  // namespace game
