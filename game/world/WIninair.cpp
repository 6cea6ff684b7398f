/*
 * Swaps the scene to a fixed camera and holds the plane in a scripted climb for as long as the
 * script is enabled. Enabling and disabling mirror each other around the controller's shared
 * `checkCutscene` flag.
 */
#include "game/world/WIninair.h"

#include "game/flight/AeroplaneController.h"

namespace game {

namespace {
constexpr float kClimbPower = 280.0f;
constexpr float kClimbDragFactor = 0.1f;
}  // namespace

void WIninair::inspect(engine::Inspector<WIninair>& t) {
    t.field("staticCam", &WIninair::staticCam).field("mainCam", &WIninair::mainCam);
}

void WIninair::onEnable() {
    mainCam->setActive(false);
    staticCam->setActive(true);
    AeroplaneController::instance->checkCutscene = true;
}

void WIninair::onDisable() {
    // Also run when the scene goes, after its cameras or the plane may have gone already.
    if (engine::GameObject* cam = staticCam.get()) cam->setActive(false);
    if (engine::GameObject* cam = mainCam.get()) cam->setActive(true);
    if (AeroplaneController* plane = AeroplaneController::instance.get())
        plane->checkCutscene = false;
}

void WIninair::update() {
    AeroplaneController& plane = *AeroplaneController::instance;
    // Written again every frame, so a value set elsewhere lasts until the next update at most.
    // Disabling gives back the flag but leaves the power and drag as last written.
    plane.checkCutscene = true;
    plane.m_MaxEnginePower = kClimbPower;
    plane.m_DragIncreaseFactor = kClimbDragFactor;
}

}  // namespace game
