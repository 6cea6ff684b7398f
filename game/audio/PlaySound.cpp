/*
 * start() only launches the findPlayer routine, which suspends for kFindDelaySeconds before doing
 * a single tag lookup, so targetObject keeps its earlier value until that wait is over.
 */
#include "game/audio/PlaySound.h"

#include "engine/core/Engine.h"

namespace game {

void PlaySound::inspect(engine::Inspector<PlaySound>& t) {
    t.field("audioSource", &PlaySound::audioSource)
        .field("targetObject", &PlaySound::targetObject)
        .field("distanceThreshold", &PlaySound::distanceThreshold)
        .op("findPlayer", &PlaySound::findPlayer);
}

void PlaySound::start() {
    startRoutine(findPlayer());
}

engine::Routine PlaySound::findPlayer() {
    co_await engine::wait::seconds(kFindDelaySeconds);
    targetObject = engine().findWithTag("Player");
}

}  // namespace game
