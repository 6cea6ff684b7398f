#include "game/world/Camenable.h"

namespace game {

void Camenable::inspect(engine::Inspector<Camenable>& t) {
    t.field("mainCam", &Camenable::mainCam).field("baloonCam", &Camenable::baloonCam);
}

void Camenable::onEnable() {
    baloonCam->setActive(true);
    mainCam->setActive(false);
}

void Camenable::onDisable() {
    mainCam->setActive(true);
    baloonCam->setActive(false);
}

}  // namespace game
