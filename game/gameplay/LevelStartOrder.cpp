/*
 * Polls whether an opening cut-scene is drawn and sequences the level's start from that. The
 * physics step holds the plane and releases it once, and the late step sets the objective text and
 * the lessons from the panel's state.
 */
#include "game/gameplay/LevelStartOrder.h"

#include "engine/physics/Rigidbody.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/HudUnderCutScene.h"

namespace game {

void LevelStartOrder::inspect(engine::Inspector<LevelStartOrder>& t) {
    t.field("objectivePanel", &LevelStartOrder::objectivePanel)
        .field("objectiveText", &LevelStartOrder::objectiveText)
        .field("lessons", &LevelStartOrder::lessons)
        .field("holdingPlane", &LevelStartOrder::holdingPlane);
}

void LevelStartOrder::fixedUpdate() {
    AeroplaneController* plane = AeroplaneController::instance.get();
    if (!plane) return;
    const bool opening = HudUnderCutScene::openingOnScreen();
    if (opening) {
        // Repeated before each physics step of the opening, not just at its beginning.
        plane->Immobilize();
        holdingPlane = true;
        return;
    }
    // Limits the reset below to the first step after a hold; without it the plane would be reset
    // throughout the flight.
    if (!holdingPlane) return;
    holdingPlane = false;
    plane->Reset();
    if (engine::Rigidbody* body = plane->body()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

void LevelStartOrder::lateUpdate() {
    const engine::GameObject* panel = objectivePanel.get();
    const bool objectiveOpen = panel && panel->activeInHierarchy();
    if (engine::GameObject* text = objectiveText.get();
        text && !text->activeSelf() && objectiveOpen && !HudUnderCutScene::openingOnScreen())
        text->setActive(true);
    // Scaling leaves the object's own active state as it was. With no panel the lessons stay at
    // full size.
    if (engine::GameObject* l = lessons.get())
        l->transform().setLocalScale(glm::vec3(objectiveOpen ? 0.0f : 1.0f));
}

}  // namespace game
