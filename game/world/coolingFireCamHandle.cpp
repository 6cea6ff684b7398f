/*
 * Switches its own object off and then cam2 on, so one call moves on to the next shot.
 */
#include "game/world/coolingFireCamHandle.h"

namespace game {

void coolingFireCamHandle::inspect(engine::Inspector<coolingFireCamHandle>& t) {
    t.field("cam2", &coolingFireCamHandle::cam2).op("myAction1", &coolingFireCamHandle::myAction1);
}

void coolingFireCamHandle::myAction1() {
    gameObject().setActive(false);
    cam2->setActive(true);
}

}  // namespace game
