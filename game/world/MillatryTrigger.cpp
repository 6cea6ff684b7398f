/*
 * Activates the base on every trigger entry, without checking the collider's tag.
 */
#include "game/world/MillatryTrigger.h"

namespace game {

void MillatryTrigger::inspect(engine::Inspector<MillatryTrigger>& t) {
    t.field("milBase", &MillatryTrigger::milBase);
}

void MillatryTrigger::onTriggerEnter(engine::Collider&) {
    milBase->setActive(true);
}

}  // namespace game
