/*
 * Three operations form a chain in which each hides one shot and shows the next. They must be
 * called in order: going from `myAction` straight to `myAction3` would leave came2 on beside
 * came4.
 */
#include "game/world/perachuteCam.h"

namespace game {

void perachuteCam::inspect(engine::Inspector<perachuteCam>& t) {
    t.field("came2", &perachuteCam::came2)
        .field("came3", &perachuteCam::came3)
        .field("came4", &perachuteCam::came4)
        .op("myAction", &perachuteCam::myAction)
        .op("myAction2", &perachuteCam::myAction2)
        .op("myAction3", &perachuteCam::myAction3);
}

void perachuteCam::myAction() {
    gameObject().setActive(false);
    came2->setActive(true);
}

void perachuteCam::myAction2() {
    came3->setActive(true);
    came2->setActive(false);
}

void perachuteCam::myAction3() {
    came4->setActive(true);
    came3->setActive(false);
}

}  // namespace game
