#pragma once

#include "game/audio/soundManager.h"

namespace game {

// Plays one of the sound manager's interface clips as a one-shot on its shared source, when the
// sound manager exists (the selection screens skip their sounds without it).
inline void playMenuSound(engine::ClipRef soundManager::*clip) {
    if (soundManager* sounds = soundManager::instance.get()) sounds->playRandomSound(sounds->*clip);
}

}  // namespace game
