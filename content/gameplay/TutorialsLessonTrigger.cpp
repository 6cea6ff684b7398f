/*
 * Turns the player's body entering a volume into one call, by name, on the level controller or the
 * tutorial overlay, whichever instance exists at that moment.
 */
#include "content/gameplay/TutorialsLessonTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/UITutorial.h"
#include "game/gameplay/gameManager.h"

namespace content {

void LessonTrigger::inspect(engine::Inspector<LessonTrigger>& t) {
    t.field("target", &LessonTrigger::target)
        .field("operation", &LessonTrigger::operation)
        .field("fired", &LessonTrigger::fired);
}

void LessonTrigger::onTriggerEnter(engine::Collider& other) {
    // The plane's colliders sit on its parts; the plane is the object of their rigid body.
    const engine::Rigidbody* body = other.attachedRigidbody();
    if (fired || !body || !body->gameObject().compareTag("Player")) return;
    engine::Behaviour* partner = nullptr;
    if (target == "gameManager") partner = game::gameManager::instance.get();
    if (target == "UITutorial") partner = game::UITutorial::Instance.get();
    // The volume is not yet marked as fired here, so with the partner absent a later entry tries
    // again.
    if (!partner) return;
    // Set before the call, so an entry during the operation cannot start it twice.
    fired = true;
    partner->type().call(*partner, operation, {});
}

}  // namespace content
