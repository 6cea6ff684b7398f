// The tutorial hints: a looping animation on a control button with its pointing hand, each
// hint ending, or leading to the next, after a delay in seconds of game time.
#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Tween.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/gameManager.h"

namespace game {

using engine::GameObject;
using engine::Handle;

namespace {

constexpr float kRaceHintSeconds = 3.0f;
constexpr float kDownHintAfterRaceLowSeconds = 2.0f;
constexpr float kArrowHintSeconds = 4.0f;
constexpr float kCheckHintAfterUpSeconds = 1.0f;
constexpr float kCheckHintSeconds = 4.0f;
constexpr double kTutorialPointSeconds = 5.0;

// The hint's animation: the looping tween on the object. A disabled one goes back to where it
// began, so the button does not stay half-grown.
void animate(GameObject& object, bool on) {
    // An object without a tween is simply not animated, so its hint can still show the pointing
    // hand.
    engine::Tween* tween = object.getComponent<engine::Tween>();
    if (!tween) return;
    if (!on) tween->rewind();
    tween->setEnabled(on);
}

// A hint: the object's animation and its child `pointer` (the pointing hand).
void hint(const Handle<GameObject>& object, std::size_t pointer, bool on) {
    // The handle must be set, and the object must have a child at position `pointer`.
    animate(*object, on);
    object->child(pointer).setActive(on);
}

}  // namespace

// The names passed to invoke in the tutorial methods appear here with the same spelling, mixed
// capitals included, so a renamed method has to be changed in both places.
void gameManager::inspectTutorials(engine::Inspector<gameManager>& t) {
    using G = gameManager;
    t.op("startRaceTut", &G::startRaceTut)
        .op("EndRaceTut", &G::EndRaceTut)
        .op("RaceLowTut", &G::RaceLowTut)
        .op("endRaceLowTut", &G::endRaceLowTut)
        .op("startUpArrowTut", &G::startUpArrowTut)
        .op("EndUpArrowTut", &G::EndUpArrowTut)
        .op("startDownArrowTut", &G::startDownArrowTut)
        .op("endDownArrowTut", &G::endDownArrowTut)
        .op("startRightLeftArrowTut", &G::startRightLeftArrowTut)
        .op("endRightLeftArrowTut", &G::endRightLeftArrowTut)
        .op("startCheckTut", &G::startCheckTut)
        .op("endCheckTut", &G::endCheckTut)
        .op("TutorialPoint", &G::TutorialPoint);
}

// handleProtector is active exactly as long as the hint: EndRaceTut switches both off after 3
// seconds.
void gameManager::startRaceTut() {
    hint(sliderHandle, 0, true);
    handleProtector->setActive(true);
    invoke("EndRaceTut", kRaceHintSeconds);
}

void gameManager::EndRaceTut() {
    hint(sliderHandle, 0, false);
    handleProtector->setActive(false);
}

// Animates the handle's parent but shows child 1 of the handle itself, which is why the hint
// helper does not fit here. A handle without a parent loses only the animation.
void gameManager::RaceLowTut() {
    if (GameObject* track = sliderHandle->parent()) animate(*track, true);
    sliderHandle->child(1).setActive(true);
    handleProtector->setActive(true);
    invoke("endRaceLowTut", kRaceHintSeconds);
}

// Leads on to the down-arrow hint. Counted from RaceLowTut, this runs at 3 seconds, the arrow hint
// starts at 5 and ends at 9.
void gameManager::endRaceLowTut() {
    if (GameObject* track = sliderHandle->parent()) animate(*track, false);
    sliderHandle->child(1).setActive(false);
    handleProtector->setActive(false);
    invoke("startDownArrowTut", kDownHintAfterRaceLowSeconds);
}

// Holds the plane while the hint is up. Setting the multiplier does not remove the motion the body
// already has, so its velocity and spin are cleared as well. Without a flight controller or a
// body, the hint still runs.
void gameManager::startUpArrowTut() {
    ArrowTutDone = true;
    hint(UpArrowBtn, 0, true);
    planeSpeedMultiplyer = 0;
    if (AeroplaneController* flight = AeroplaneController::instance.get()) {
        if (auto* body = flight->getComponent<engine::Rigidbody>()) {
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
    }
    invoke("EndUpArrowTut", kArrowHintSeconds);
}

// Must follow startUpArrowTut, because this is where planeSpeedMultiplyer returns from 0 to 1. The
// check hint then starts 5 seconds after the arrow hint began and ends at 9.
void gameManager::EndUpArrowTut() {
    hint(UpArrowBtn, 0, false);
    planeSpeedMultiplyer = 1;
    invoke("startCheckTut", kCheckHintAfterUpSeconds);
}

// The last hint of the chain that RaceLowTut begins; its end method starts nothing further.
void gameManager::startDownArrowTut() {
    hint(downArrowBtn, 0, true);
    invoke("endDownArrowTut", kArrowHintSeconds);
}

void gameManager::endDownArrowTut() {
    hint(downArrowBtn, 0, false);
}

// Both arrows are animated, but one hand serves the pair: child 0 of the left button. The end
// method has to undo the same three changes.
void gameManager::startRightLeftArrowTut() {
    animate(*leftArrowBtn, true);
    animate(*rightArrowBtn, true);
    leftArrowBtn->child(0).setActive(true);
    invoke("endRightLeftArrowTut", kArrowHintSeconds);
}

void gameManager::endRightLeftArrowTut() {
    animate(*leftArrowBtn, false);
    animate(*rightArrowBtn, false);
    leftArrowBtn->child(0).setActive(false);
}

// This hint is a whole object switched on and off, with no tween or pointer child, so neither
// helper is used.
void gameManager::startCheckTut() {
    checkTut->setActive(true);
    invoke("endCheckTut", kCheckHintSeconds);
}

void gameManager::endCheckTut() {
    checkTut->setActive(false);
}

engine::Routine gameManager::TutorialPoint() {
    co_await engine::wait::seconds(kTutorialPointSeconds);
}

}  // namespace game
