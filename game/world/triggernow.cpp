#include "game/world/triggernow.h"

namespace game {

void triggernow::inspect(engine::Inspector<triggernow>& t) {
    t.field("tutTrigger", &triggernow::tutTrigger).field("tutTrigger1", &triggernow::tutTrigger1);
}

void triggernow::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    tutTrigger->setActive(false);
    tutTrigger1->setActive(false);
}

}  // namespace game
