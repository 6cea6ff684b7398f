/*
 * Runs enable and disable through one switch, so that the second undoes the first: the background
 * sound gets the flag itself, the plane and the menu music its opposite.
 */
#include "game/rewards/spinSound.h"

#include "game/audio/soundManager.h"

namespace game {

void spinSound::inspect(engine::Inspector<spinSound>& t) {
    t.field("plane", &spinSound::plane);
}

void spinSound::show(bool wheel) {
    soundManager* sounds = soundManager::instance.get();
    if (!sounds) return;
    if (engine::GameObject* model = plane.get()) model->setActive(!wheel);
    if (engine::GameObject* bg = sounds->spinBg.get()) bg->setActive(wheel);
    if (engine::GameObject* music = sounds->mainmenuExit.get()) music->setActive(!wheel);
}

void spinSound::onEnable() {
    show(true);
}

void spinSound::onDisable() {
    show(false);
}

}  // namespace game
