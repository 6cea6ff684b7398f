/*
 * Trades this trigger object for the storm when the tagged collider enters; other colliders change
 * nothing.
 */
#include "game/world/StromActivator.h"

namespace game {

void StromActivator::inspect(engine::Inspector<StromActivator>& t) {
    t.field("strom", &StromActivator::strom);
}

void StromActivator::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("checkCollector")) return;
    gameObject().setActive(false);
    strom->setActive(true);
}

}  // namespace game
