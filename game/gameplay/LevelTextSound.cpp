/*
 * Starts a timed routine at each enable that switches the object's sound source on after the
 * delay; an object without a source is left alone.
 */
#include "game/gameplay/LevelTextSound.h"

#include "engine/audio/Audio.h"

namespace game {

void LevelTextSound::inspect(engine::Inspector<LevelTextSound>& t) {
    t.field("soundTime", &LevelTextSound::soundTime);
}

void LevelTextSound::onEnable() {
    startRoutine(PlayLater());
}

engine::Routine LevelTextSound::PlayLater() {
    co_await engine::wait::seconds(soundTime);
    if (auto* sound = getComponent<engine::AudioSource>()) sound->setEnabled(true);
}

}  // namespace game
