#include "game/world/triggernow.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void triggernow::inspect(engine::Inspector<triggernow>& t) {
    t.field("tutTrigger", &triggernow::tutTrigger).field("tutTrigger1", &triggernow::tutTrigger1);
}

void triggernow::onTriggerEnter(engine::Collider& other) {
    // The plane's colliders sit on its parts; the plane is the object of their rigid body.
    const engine::Rigidbody* body = other.attachedRigidbody();
    const bool plane = other.gameObject().compareTag("Player") ||
                       (body && body->gameObject().compareTag("Player"));
    if (!plane) return;
    tutTrigger->setActive(false);
    tutTrigger1->setActive(false);
}

}  // namespace game
