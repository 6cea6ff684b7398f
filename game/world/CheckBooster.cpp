/*
 * Swaps one marker for another: the tagged collider's entry reveals the next marker at once and
 * starts a routine that hides the passed one later.
 */
#include "game/world/CheckBooster.h"

namespace game {

void CheckBooster::inspect(engine::Inspector<CheckBooster>& t) {
    t.field("prevCheckpoint", &CheckBooster::prevCheckpoint)
        .field("nextCheckpoint", &CheckBooster::nextCheckpoint)
        .op("hidePrevious", &CheckBooster::hidePrevious);
}

void CheckBooster::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("checkCollector")) return;
    nextCheckpoint->setActive(true);
    // Both markers stay visible together until the wait ends.
    startRoutine(hidePrevious());
}

engine::Routine CheckBooster::hidePrevious() {
    co_await engine::wait::seconds(kHideSeconds);
    prevCheckpoint->setActive(false);
}

}  // namespace game
