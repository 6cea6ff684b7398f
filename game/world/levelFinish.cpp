/*
 * Ends the level on a trigger contact without checking a tag, so the volume's placement decides
 * what can finish it.
 */
#include "game/world/levelFinish.h"

#include "game/audio/EnvSounds.h"
#include "game/gameplay/gameManager.h"

namespace game {

void levelFinish::inspect(engine::Inspector<levelFinish>& t) {
    t.field("cmpltImg", &levelFinish::cmpltImg);
}

void levelFinish::onTriggerEnter(engine::Collider&) {
    gameManager& level = *gameManager::instance;
    level.fuel = false;
    level.levelCompleted();
    // Ambient sounds are optional: without them the image is still hidden.
    if (EnvSounds* sounds = EnvSounds::Instance.get()) sounds->DisableSounds();
    cmpltImg->setActive(false);
}

}  // namespace game
