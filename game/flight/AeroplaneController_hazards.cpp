// The flight model's reactions to the level: tagged trigger volumes and solid scenery.
#include <fmt/format.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/soundManager.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/UITutorial.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/AIMachineGun.h"
#include "game/world/CameraManager.h"

namespace game {

using engine::Prefs;

namespace {

// Damage thresholds of the restricted area: on entry, and on every step inside.
constexpr float kEntryDestroyBelow = 1.0f;
constexpr float kEntryFireBelow = 25.0f;
// Lower currentDamage values are worse, and the tests inside the area are not exclusive: 50 passes
// only the first-fire test, while 3 passes all three, although the second fire also needs
// burnSecndEng.
constexpr float kInsideDestroyBelow = 5.0f;
constexpr float kInsideSecondFireBelow = 35.0f;
constexpr float kInsideFireBelow = 65.0f;

// Delays of the delayed calls, in seconds of game time.
constexpr float kWarningSeconds = 2.5f;
constexpr float kEngineFailMessageSeconds = 4.0f;
constexpr float kSecondBurnSeconds = 8.0f;
constexpr float kDestroyArmedSeconds = 10.0f;
constexpr float kDestroyArmedInAreaSeconds = 6.0f;

// Angular drag that steadies the plane until a respawn from the boundary or the restricted area
// puts it back.
constexpr float kRespawnAngularDrag = 5.0f;

// The race slider's power while inside a restricted area: doubled for the hangar's first twelve
// planes, plain for any other.
float restrictedAreaFactor(int plane) {
    return plane >= 0 && plane <= 11 ? 2.0f : 1.0f;
}

// The race slider's power on leaving a restricted area, by plane index.
float planeFactor(int plane) {
    // With the slider at 5, plane 2 has a power of 10 inside the area and 55 after leaving it. An
    // index outside 0 to 11, negative ones included, gets the plain slider value.
    switch (plane) {
        case 0:
            return 7.0f;
        case 1:
            return 9.0f;
        case 2:
            return 11.0f;
        case 3:
            return 10.0f;
        case 4:
            return 12.0f;
        case 5:
            return 14.0f;
        case 6:
            return 16.0f;
        default:
            return plane >= 7 && plane <= 11 ? 18.0f : 1.0f;
    }
}

// Taking a pointer to member lets callers name a clip without touching the sound manager, which is
// read only once it is known to exist.
void playClip(engine::ClipRef soundManager::*clip) {
    if (soundManager* sounds = soundManager::instance.get()) sounds->playRandomSound(sounds->*clip);
}

// Child 1 of every camera of the camera manager is its rain effect.
void showRain(bool on) {
    // All the cameras are switched together, so the rain does not depend on which one is showing.
    for (const auto& camera : CameraManager::Instance->Cam) camera->child(1).setActive(on);
}

// The tutorial stops of the first levels: they set the time scale, swap the hints of the
// tutorial overlay and take their volume away. A level with these volumes has the overlay;
// without one the stop is reported and nothing changes, rather than stopping time with no
// button to resume it. A hint the overlay does not hold is skipped.
using OverlayHint = engine::Handle<engine::GameObject> UITutorial::*;

void tutorialStop(std::string_view tag, float timeScale,
                  std::initializer_list<std::pair<OverlayHint, bool>> hints,
                  engine::GameObject& volume, std::string_view doneKey = {}) {
    UITutorial* overlay = UITutorial::Instance.get();
    if (!overlay)
        throw engine::EngineError(
            fmt::format("the \"{}\" volume '{}' needs the tutorial overlay", tag, volume.path()));
    engine::Time::setTimeScale(timeScale);
    for (const auto& [hint, active] : hints)
        if (engine::GameObject* object = (overlay->*hint).get()) object->setActive(active);
    if (!doneKey.empty()) Prefs::setInt(doneKey, 1);
    // Makes the stop a one-time event for as long as the volume stays inactive.
    volume.setActive(false);
}

}  // namespace

// The strings passed to invoke in the handlers match op names registered here, or in inspect for
// allowSecondBurn. Rename a method, its entry and its invoke calls together.
void AeroplaneController::inspectHazards(engine::Inspector<AeroplaneController>& t) {
    using A = AeroplaneController;
    t.property("enabled", &A::enabled, &A::setEnabled)
        .op("detroyPlane", &A::detroyPlane)
        .op("forceCloseWarning", &A::forceCloseWarning)
        .op("engineFailMdgOff", &A::engineFailMdgOff)
        .op("allowdestroy", &A::allowdestroy);
}

// Stops only the rotation; linear velocity is left alone. The plane is moved by update, so callers
// set respawnPosition as well.
void AeroplaneController::steadyForRespawn() {
    engine::Rigidbody& body = *engine::Handle<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    body.setAngularVelocity(glm::vec3(0.0f));
    body.setAngularDrag(kRespawnAngularDrag);
}

// Works from the slider and not from the current power, so calling it on every physics step does
// not compound: a slider at 6 with factor 2 gives 12 each time.
void AeroplaneController::raceSliderPower(float factor) {
    m_MaxEnginePower = gameManager::instance->raceSlider->value() * factor;
}

void AeroplaneController::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& volume = other.gameObject();
    const std::string& tag = volume.tag();
    gameManager& level = *gameManager::instance;

    if (tag == "ResArea") {
        AIMachineGun::instance->Fire = true;
        if (!level.fail) level.securityCaution->setActive(true);
        // detroyPlane does not end the handler. A value below 1 also passes the next test, so the
        // fire is lit and the power rewritten after the destruction.
        if (level.currentDamage < kEntryDestroyBelow) detroyPlane();
        if (level.currentDamage < kEntryFireBelow) burnEngine1();
        raceSliderPower(restrictedAreaFactor(my_SaveData::Instance().finalPlayer()));
    }
    // Only stores the point; the plane goes there when update serves the next respawn request.
    if (tag == "spawnpos") spawnPos = volume.child(0).transform().position();
    if (tag == "Rainy") showRain(true);
    if (tag == "Fuel") {
        if (soundManager* sounds = soundManager::instance.get()) sounds->FeulChecked();
        // Sets the fuel to the level's full amount instead of adding to it, so a second report
        // from another collider of the plane gives the same result.
        level.currentFuel =
            level.totalFeul.at(static_cast<std::size_t>(my_SaveData::Instance().CurrentLevel));
    }
    if (tag == "FeulGuide") volume.setActive(false);
    if (tag == "Booster") {
        if (soundManager* sounds = soundManager::instance.get()) sounds->BoostChecked();
        level.SpeedBoosterTrigger();
    }
    if (tag == "RainyStop") showRain(false);
    if (tag == "boundry") {
        playClip(&soundManager::boundarySound);
        respawnPosition = true;
        steadyForRespawn();
    }
    if (tag == "moveup") Prefs::setString("move", "up");
    if (tag == "movedown") Prefs::setString("move", "down");
    // The warning goes when the plane leaves the volume or when the delayed call runs, whichever
    // comes first.
    if (tag == "stop") {
        WaningMessage->setActive(true);
        invoke("forceCloseWarning", kWarningSeconds);
    }
    // Damage builds up over separate visits. Starting with both flags clear, entering at 0 s
    // lights the first fire and allows the second from 8 s; entering at 9 s lights the second and
    // arms destruction at 19 s; entering at 20 s destroys the plane. The delays keep one pass,
    // reported by several colliders, from running through all the stages at once.
    if (tag == "destroy") {
        burnEngine1();
        level.engineFailMsg->setActive(true);
        if (burnSecndEng) {
            burnParticles[1]->setActive(true);
            level.AllowCutBurn1 = true;
            invoke("allowdestroy", kDestroyArmedSeconds);
        }
        if (allowDestroyPlane) detroyPlane();
        invoke("allowSecondBurn", kSecondBurnSeconds);
    }
    using U = UITutorial;
    // This stop and the next two form a chain: each hides the hint that the one before it showed
    // and displays its own, with time at normal speed. The later stops set the time scale to zero.
    if (tag == "moveleft")
        tutorialStop(tag, 1.0f, {{&U::raceSlider2, false}, {&U::leftBtn2, true}}, volume);
    if (tag == "moveright")
        tutorialStop(tag, 1.0f, {{&U::leftBtn2, false}, {&U::rightBtn2, true}}, volume);
    if (tag == "movedownt")
        tutorialStop(tag, 1.0f, {{&U::rightBtn2, false}, {&U::downBtn2, true}}, volume);
    if (tag == "movedown1")
        tutorialStop(tag, 0.0f,
                     {{&U::tutorialLvl1, true},
                      {&U::finger, false},
                      {&U::upBtn, false},
                      {&U::downBtn, true}},
                     volume);
    if (tag == "boost")
        tutorialStop(tag, 0.0f, {{&U::tutorialLvl3, true}}, volume, "Level3Tutorial");
    if (tag == "tutorialpoint")
        tutorialStop(tag, 0.0f,
                     {{&U::tutorialLvl1, true},
                      {&U::raceSlider, false},
                      {&U::upBtn, true},
                      {&U::finger, true}},
                     volume);
}

void AeroplaneController::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("ResArea")) return;
    gameManager& level = *gameManager::instance;
    // Set again on each step because onTriggerExit clears it when one collider leaves, even if
    // another part of the plane is still inside.
    AIMachineGun::instance->Fire = true;
    if (!level.fail) level.securityCaution->setActive(true);
    if (level.currentDamage < kInsideDestroyBelow) detroyPlane();
    // At a damage value of 30 with burnSecndEng set, this lights the second fire and asks for a
    // respawn, and the test below relights the first. Repeated steps may schedule allowdestroy
    // again, but it only sets a flag, so extra calls change nothing.
    if (level.currentDamage < kInsideSecondFireBelow && burnSecndEng) {
        burnParticles[1]->setActive(true);
        level.AllowCutBurn1 = true;
        respawnPosition = true;
        steadyForRespawn();
        invoke("allowdestroy", kDestroyArmedInAreaSeconds);
    }
    if (level.currentDamage < kInsideFireBelow) burnEngine1();
    raceSliderPower(restrictedAreaFactor(my_SaveData::Instance().finalPlayer()));
}

void AeroplaneController::onTriggerExit(engine::Collider& other) {
    const engine::GameObject& volume = other.gameObject();
    if (volume.compareTag("ResArea")) {
        AIMachineGun::instance->Fire = false;
        gameManager::instance->securityCaution->setActive(false);
        // Replaces the power used inside the area with the plane's own factor, again taken from
        // the slider's present value.
        raceSliderPower(planeFactor(my_SaveData::Instance().finalPlayer()));
    }
    if (volume.compareTag("stop")) WaningMessage->setActive(false);
    if (volume.compareTag("destroy")) invoke("engineFailMdgOff", kEngineFailMessageSeconds);
}

void AeroplaneController::onCollisionEnter(engine::Collision& contact) {
    const engine::GameObject& scenery = *contact.gameObject;
    // Unlike the boundary volume, this asks for the respawn without stopping the spin or raising
    // the angular drag.
    if (scenery.compareTag("Recover")) {
        playClip(&soundManager::waterCrash);
        respawnPosition = true;
    }
    // Solid scenery with this tag destroys the plane on contact, whereas a trigger volume with the
    // same tag goes through the staged fires.
    if (scenery.compareTag("destroy")) {
        playClip(&soundManager::waterCrash);
        detroyPlane();
    }
    // The lift out of the scenery happens in the next update. Each hit advances the damage by one
    // stage: the first fire while burnSecndEng is clear, otherwise the second fire and the delayed
    // arming. The last test sees only an arming that has already taken effect.
    if (scenery.compareTag("Environment")) {
        enteredCity = true;
        playClip(&soundManager::hitPlane);
        if (!burnSecndEng) {
            burnEngine1();
        } else {
            burnParticles[1]->setActive(true);
            gameManager::instance->AllowCutBurn1 = true;
            invoke("allowdestroy", kDestroyArmedSeconds);
        }
        if (allowDestroyPlane) detroyPlane();
    }
}

// There is no tag test, so leaving contact with any solid object starts the delay that allows the
// second fire.
void AeroplaneController::onCollisionExit(engine::Collision&) {
    gameManager::instance->AllowCutBurn = true;
    invoke("allowSecondBurn", kSecondBurnSeconds);
}

// Relies on the order of the plane's children: child 0 is shown and child 1 hidden. Disabling the
// controller stops its updates, so placement requests still pending are not served.
void AeroplaneController::detroyPlane() {
    playClip(&soundManager::hitPlane);
    gameObject().child(0).setActive(true);
    gameObject().child(1).setActive(false);
    trials->setActive(false);
    setEnabled(false);
    gameManager::instance->levelFailed();
    // The instance is looked up again after levelFailed, so the caution is hidden only if a game
    // manager is still there.
    if (gameManager* level = gameManager::instance.get()) level->securityCaution->setActive(false);
}

void AeroplaneController::forceCloseWarning() {
    WaningMessage->setActive(false);
}

void AeroplaneController::engineFailMdgOff() {
    gameManager::instance->engineFailMsg->setActive(false);
}

// Destroys nothing by itself. None of the controller's methods clears the flag, so once it is set
// the next "destroy" volume or "Environment" hit is final.
void AeroplaneController::allowdestroy() {
    allowDestroyPlane = true;
}

}  // namespace game
