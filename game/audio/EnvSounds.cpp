/*
 * Deactivates the listed sound objects on request, skipping handles that no longer lead to an
 * object; nothing here activates them again.
 */
#include "game/audio/EnvSounds.h"

#include "engine/core/GameObject.h"

namespace game {

void EnvSounds::inspect(engine::Inspector<EnvSounds>& t) {
    t.field("envSound", &EnvSounds::envSound).op("DisableSounds", &EnvSounds::DisableSounds);
}

void EnvSounds::awake() {
    Instance = this;
}

void EnvSounds::DisableSounds() {
    for (const auto& sound : envSound)
        if (engine::GameObject* go = sound.get()) go->setActive(false);
}

}  // namespace game
