/*
 * Drives the animator's walking flag from trigger contacts, so `start` must have fetched the
 * animator before the first one.
 */
#include "game/world/detectLadder.h"

namespace game {

void detectLadder::inspect(engine::Inspector<detectLadder>& t) {
    t.field("anim", &detectLadder::anim);
}

void detectLadder::start() {
    anim = getComponent<engine::Animator>();
}

void detectLadder::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Ladder")) anim->setBool("walking", false);
    // Destroys the whole object, this script included, not just the animation.
    if (other.gameObject().compareTag("ladderend")) engine().destroy(gameObject());
}

void detectLadder::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Ladder")) anim->setBool("walking", true);
}

}  // namespace game
