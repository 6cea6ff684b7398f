/*
 * Sets the plane up and carries out, once per frame, the placement requests that other code leaves
 * as flags. start captures the body and its base drags, which Move later builds on, so it has to
 * run before the first Move. PlaneRace and the hazard handlers write m_MaxEnginePower, and update
 * reads it to decide whether the body is released to physics. A request flag is cleared as soon as
 * it has been served, so setting it twice before a frame moves the plane once.
 */
#include "game/flight/AeroplaneController.h"

#include "engine/log/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/Time.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/CameraManager.h"

namespace game {

namespace {
constexpr float kWheelMotorTorque = 0.18f;
constexpr float kSettledAngularDrag = 0.05f;
constexpr float kRestX = -589.4001f;
constexpr float kCityHeight = 324.0f;
}  // namespace

void AeroplaneController::inspect(engine::Inspector<AeroplaneController>& t) {
    using A = AeroplaneController;
    t.field("m_MaxEnginePower", &A::m_MaxEnginePower)
        .field("m_Lift", &A::m_Lift)
        .field("m_ZeroLiftSpeed", &A::m_ZeroLiftSpeed)
        .field("m_RollEffect", &A::m_RollEffect)
        .field("m_PitchEffect", &A::m_PitchEffect)
        .field("m_YawEffect", &A::m_YawEffect)
        .field("m_BankedTurnEffect", &A::m_BankedTurnEffect)
        .field("m_AerodynamicEffect", &A::m_AerodynamicEffect)
        .field("m_AutoTurnPitch", &A::m_AutoTurnPitch)
        .field("m_AutoRollLevel", &A::m_AutoRollLevel)
        .field("m_AutoPitchLevel", &A::m_AutoPitchLevel)
        .field("m_AirBrakesEffect", &A::m_AirBrakesEffect)
        .field("m_ThrottleChangeSpeed", &A::m_ThrottleChangeSpeed)
        .field("m_DragIncreaseFactor", &A::m_DragIncreaseFactor)
        .property("Altitude", &A::Altitude)
        .property("Throttle", &A::Throttle)
        .property("AirBrakes", &A::AirBrakes)
        .property("ForwardSpeed", &A::ForwardSpeed)
        .property("EnginePower", &A::EnginePower)
        .property("MaxEnginePower", &A::MaxEnginePower)
        .property("RollAngle", &A::RollAngle)
        .property("PitchAngle", &A::PitchAngle)
        .property("RollInput", &A::RollInput)
        .property("PitchInput", &A::PitchInput)
        .property("YawInput", &A::YawInput)
        .property("ThrottleInput", &A::ThrottleInput)
        .field("rot", &A::rot)
        .field("num", &A::num)
        .field("restPosition", &A::restPosition)
        .field("respawnPosition", &A::respawnPosition)
        .field("enteredCity", &A::enteredCity)
        .field("spawnPos", &A::spawnPos)
        .field("checkCutscene", &A::checkCutscene)
        .field("planeSpeed", &A::planeSpeed)
        .field("camposX", &A::camposX)
        .field("camposY", &A::camposY)
        .field("camposZ", &A::camposZ)
        .field("lowEngineSound", &A::lowEngineSound)
        .field("burnSecndEng", &A::burnSecndEng)
        .field("allowDestroyPlane", &A::allowDestroyPlane)
        .field("WaningMessage", &A::WaningMessage)
        .field("trials", &A::trials)
        .field("boostEffect", &A::boostEffect)
        .op("Move", &A::Move)
        .op("PlaneRace", &A::PlaneRace)
        .op("Immobilize", &A::Immobilize)
        .op("Reset", &A::Reset)
        .op("burnEngine1", &A::burnEngine1)
        .op("allowSecondBurn", &A::allowSecondBurn);
    inspectHazards(t);
}

void AeroplaneController::awake() {
    instance = this;
}

void AeroplaneController::start() {
    body_ = getComponent<engine::Rigidbody>();
    // Both drags are read before Move starts to overwrite them on the body. CalculateDrag works
    // from these copies, so a later capture would take an already altered value as the base.
    m_OriginalDrag = body_->drag();
    m_OriginalAngularDrag = body_->angularDrag();

    for (const auto& child : gameObject().children())
        for (engine::WheelCollider* wheel : child->getComponentsInChildren<engine::WheelCollider>())
            wheel->setMotorTorque(kWheelMotorTorque);

    const my_SaveData& save = my_SaveData::Instance();
    // The level table is consulted only in mode 1. Setting burnSecndEng here skips the first stage
    // of engine damage: the next "destroy" volume or "Environment" hit lights the second fire
    // without the usual delay.
    if (save.ModeID() == 1 &&
        gameManager::instance->levels.at(static_cast<std::size_t>(save.CurrentLevel))
            .burningEngine) {
        burnEngine1();
        burnSecndEng = true;
    }

    if (CameraManager* cameras = CameraManager::Instance.get()) {
        cameras->pivotPos->transform().setLocalPosition({camposX, camposY, camposZ});
        engine::Log::info("Pos should be change");
    }
    engine::Log::info("Pos should not be change");
}

// Called from start, from the hazard handlers and, inside the restricted area, possibly on every
// physics step, so whatever is added here must tolerate being repeated.
void AeroplaneController::burnEngine1() {
    gameManager& level = *gameManager::instance;
    level.AllowCutBurn = true;
    burnParticles[0]->setActive(true);
    level.shakePlaneonBtns = true;
    level.StartShaking();
}

// Copies the slider value into the maximum power and picks the propeller step. The tests overlap
// and the last match wins, so their order matters: 5 gives a step of 7, 20 gives 9, 50 gives 6 and
// 0 gives 1. A value of 0 does not make the body kinematic again.
void AeroplaneController::PlaneRace(engine::Handle<engine::Slider> RaceSlider) {
    const float value = RaceSlider->value();
    m_MaxEnginePower = value;
    if (value > 0.0f) {
        body_->setIsKinematic(false);
        num = 7;
    }
    if (value > 7.0f) num = 9;
    if (value > 40.0f) num = 6;
    if (value == 0.0f) num = 1;
}

void AeroplaneController::update() {
    engine::Transform& t = transform();
    engine::Rigidbody& body = *body_;

    // The respawn runs before the power check below, so its kinematic hold lasts beyond this frame
    // only if m_MaxEnginePower is not positive.
    if (respawnPosition) {
        engine::Log::info("Inside Respawn Position");
        t.setLocalPosition(spawnPos);
        t.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        body.setIsKinematic(true);
        // Replaces the high value set by steadyForRespawn. It holds until the next Move, where
        // CalculateDrag derives angular drag from forward speed.
        body.setAngularDrag(kSettledAngularDrag);
        engine::Time::setTimeScale(1.0f);
        respawnPosition = false;
    }

    if (m_MaxEnginePower > 0.0f) {
        body.setIsKinematic(false);
    } else if (soundManager* sounds = soundManager::instance.get()) {
        // The active check keeps the sound from being started again on each frame that the plane
        // spends without power.
        if (!sounds->LowEngineSound->activeSelf()) sounds->playLowEngineSound(lowEngineSound);
    }

    // The fans share one counter, which advances once per filled slot. With num at 7 and two fans,
    // one frame sets 7 and 14 degrees and the next 21 and 28, so each fan turns 14 degrees a
    // frame; a single fan would turn 7.
    for (const auto& fan : fans) {
        if (engine::GameObject* propeller = fan.get()) {
            propeller->transform().setLocalEulerAngles({0.0f, 0.0f, static_cast<float>(num * rot)});
            ++rot;
        }
    }

    // Only x is replaced, and y and z are kept. As this follows the respawn, a frame with both
    // requests ends at the spawn point's y and z but at the rest x.
    if (restPosition) {
        const glm::vec3 p = t.localPosition();
        t.setLocalPosition({kRestX, p.y, p.z});
        t.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        body.setAngularDrag(kSettledAngularDrag);
        restPosition = false;
    }

    // Lifts the plane to a fixed local height, keeps x and z, and levels it. It is served last, so
    // its height wins over that of a respawn in the same frame.
    if (enteredCity) {
        const glm::vec3 p = t.localPosition();
        t.setLocalPosition({p.x, kCityHeight, p.z});
        t.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        enteredCity = false;
    }
}

}  // namespace game
