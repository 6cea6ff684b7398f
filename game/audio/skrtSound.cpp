/*
 * Chooses the clip for the audio source on its own object and then enables that source. Without a
 * level controller the source keeps the clip it already had.
 */
#include "game/audio/skrtSound.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/gameplay/gameManager.h"

namespace game {

void skrtSound::inspect(engine::Inspector<skrtSound>& t) {
    t.field("LandingSceneSounds", &skrtSound::LandingSceneSounds)
        .op("playSkrt", &skrtSound::playSkrt)
        .op("disableSkrt", &skrtSound::disableSkrt);
}

void skrtSound::start() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    // at() throws when the index is out of range, so a level that allows the burn needs two
    // entries in the list.
    if (const gameManager* level = gameManager::instance.get())
        source->clip = LandingSceneSounds.at(level->AllowCutBurn ? 1 : 0);
    source->setEnabled(true);
}

void skrtSound::playSkrt() {
    engine::Log::error("1");
}

void skrtSound::disableSkrt() {}

}  // namespace game
