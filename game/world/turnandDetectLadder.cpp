/*
 * Maps the tag of an entered volume to a change of animation, heading or existence. `start`
 * fetches the animator that the trigger handlers and the animation callback use, so it must come
 * first.
 */
#include "game/world/turnandDetectLadder.h"

namespace game {

namespace {
constexpr float kTurnHeading = 90.0f;
}  // namespace

void turnandDetectLadder::inspect(engine::Inspector<turnandDetectLadder>& t) {
    t.field("anim", &turnandDetectLadder::anim)
        .op("disableTurn", &turnandDetectLadder::disableTurn);
}

void turnandDetectLadder::start() {
    anim = getComponent<engine::Animator>();
}

void turnandDetectLadder::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& volume = other.gameObject();
    if (volume.compareTag("Ladder")) anim->setBool("walking", false);
    if (volume.compareTag("turnPoint")) {
        // Only y is replaced: (5, 30, 2) becomes (5, 90, 2). The heading is absolute, so a second
        // turn point adds no further turn.
        const glm::vec3 angles = transform().eulerAngles();
        transform().setEulerAngles({angles.x, kTurnHeading, angles.z});
    }
    if (volume.compareTag("ladderend")) engine().destroy(gameObject());
}

void turnandDetectLadder::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Ladder")) anim->setBool("walking", true);
}

void turnandDetectLadder::disableTurn() {
    anim->setBool("rightTurn", false);
}

}  // namespace game
