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
    // Also run when the scene goes, after the cameras may have gone already.
    if (engine::GameObject* cam = mainCam.get()) cam->setActive(true);
    if (engine::GameObject* cam = baloonCam.get()) cam->setActive(false);
}

}  // namespace game
