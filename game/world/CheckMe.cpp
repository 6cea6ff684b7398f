/*
 * Keeps a marker ahead visible: the entry handler shows the next one, then hands the hiding of the
 * old one to a delayed routine.
 */
#include "game/world/CheckMe.h"

namespace game {

void CheckMe::inspect(engine::Inspector<CheckMe>& t) {
    t.field("prevCheckpoint", &CheckMe::prevCheckpoint)
        .field("nextCheckpoint", &CheckMe::nextCheckpoint)
        .op("hidePrevious", &CheckMe::hidePrevious);
}

void CheckMe::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("checkCollector")) return;
    nextCheckpoint->setActive(true);
    // Every accepted entry starts its own routine.
    startRoutine(hidePrevious());
}

engine::Routine CheckMe::hidePrevious() {
    co_await engine::wait::seconds(kHideSeconds);
    prevCheckpoint->setActive(false);
}

}  // namespace game
