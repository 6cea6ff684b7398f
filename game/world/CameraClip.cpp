/*
 * Publishes the clip camera and has the level controller refresh the view distance on each
 * enabling.
 */
#include "game/world/CameraClip.h"

#include "game/gameplay/gameManager.h"

namespace game {

void CameraClip::inspect(engine::Inspector<CameraClip>& t) {
    t.field("camera1", &CameraClip::camera1);
}

void CameraClip::start() {
    instance = this;
}

void CameraClip::onEnable() {
    // Enabling may come before a controller exists; the request is then dropped.
    if (gameManager* level = gameManager::instance.get()) level->CameraFarControl();
}

}  // namespace game
