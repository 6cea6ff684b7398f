/*
 * Copies another object's world pose onto this one each frame, without parenting to it.
 */
#include "game/world/PlaneFollower.h"

#include "game/flight/AeroplaneController.h"

namespace game {

void PlaneFollower::inspect(engine::Inspector<PlaneFollower>& t) {
    t.field("target", &PlaneFollower::target).op("follow", &PlaneFollower::follow);
}

void PlaneFollower::update() {
    follow();
}

void PlaneFollower::follow() {
    engine::GameObject* followed = target.get();
    if (!followed) {
        // The fallback is looked up on each call and not stored in target, so a change of plane
        // instance is followed.
        if (AeroplaneController* plane = AeroplaneController::instance.get())
            followed = &plane->gameObject();
    }
    if (!followed) return;
    transform().setPosition(followed->transform().position());
    transform().setRotation(followed->transform().rotation());
}

}  // namespace game
