/*
 * Turns the direction to an aim point near the target into control inputs on each physics step.
 * awake() finds the controller on its own object and draws the noise offset; fixedUpdate() reads
 * attitude, altitude and speed from that controller and answers with one Move call. m_TakenOff
 * carries over between steps and unlocks yaw and roll until Reset() clears it.
 */
#include "game/flight/AeroplaneAiControl.h"

#include <cmath>

#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace game {

void AeroplaneAiControl::inspect(engine::Inspector<AeroplaneAiControl>& t) {
    using C = AeroplaneAiControl;
    t.field("m_RollSensitivity", &C::m_RollSensitivity)
        .field("m_PitchSensitivity", &C::m_PitchSensitivity)
        .field("m_LateralWanderDistance", &C::m_LateralWanderDistance)
        .field("m_LateralWanderSpeed", &C::m_LateralWanderSpeed)
        .field("m_MaxClimbAngle", &C::m_MaxClimbAngle)
        .field("m_MaxRollAngle", &C::m_MaxRollAngle)
        .field("m_SpeedEffect", &C::m_SpeedEffect)
        .field("m_TakeoffHeight", &C::m_TakeoffHeight)
        .field("m_Target", &C::m_Target)
        .field("m_RandomPerlin", &C::m_RandomPerlin)
        .field("m_TakenOff", &C::m_TakenOff)
        .property("enabled", &C::enabled, &C::setEnabled)
        .op("SetTarget", &C::SetTarget)
        .op("Reset", &C::Reset);
}

void AeroplaneAiControl::awake() {
    m_AeroplaneController = getComponent<AeroplaneController>();
    // fmod keeps the result below 100 even if the random value is exactly 1, since 100 wraps to 0.
    m_RandomPerlin = std::fmod(engine::Random::value() * 100.0f, 100.0f);
}

void AeroplaneAiControl::fixedUpdate() {
    AeroplaneController& plane = *m_AeroplaneController;
    const engine::GameObject* target = m_Target.get();
    if (!target) {
        plane.Move(0.0f, 0.0f, 0.0f, 0.0f, false);
        return;
    }
    const engine::Transform& self = transform();
    const float wander =
        engine::Random::perlinNoise(engine::Time::time() * m_LateralWanderSpeed, m_RandomPerlin);
    // Noise is rescaled to run from -1 to 1: a value of 0.75 gives 0.5, which shifts the aim point
    // 2.5 units to the right at the default distance of 5.
    const glm::vec3 aimPoint = target->transform().position() +
                               self.right() * (wander * 2.0f - 1.0f) * m_LateralWanderDistance;

    const glm::vec3 local = self.inverseTransformPoint(aimPoint);
    const float targetAngleYaw = std::atan2(local.x, local.z);
    const float maxClimb = glm::radians(m_MaxClimbAngle);
    // The minus sign gives a target above the nose a negative pitch angle. The default 45 degrees
    // limits it to about 0.785 radians either way.
    const float targetAnglePitch = glm::clamp(-std::atan2(local.y, local.z), -maxClimb, maxClimb);

    float pitchInput = (targetAnglePitch - plane.PitchAngle()) * m_PitchSensitivity;
    float yawInput = 0.0f;
    float rollInput = 0.0f;
    if (!m_TakenOff) {
        // The step that passes the height only sets the flag, so yaw and roll begin on the next
        // one. Descending again does not clear it.
        if (plane.Altitude() > m_TakeoffHeight) m_TakenOff = true;
    } else {
        yawInput = targetAngleYaw;
        const float maxRoll = glm::radians(m_MaxRollAngle);
        const float desiredRoll = glm::clamp(targetAngleYaw, -maxRoll, maxRoll);
        // The input opposes the bank error: a bank of 0.5 with 0.2 desired gives -0.3 * 0.2 =
        // -0.06.
        rollInput = -(plane.RollAngle() - desiredRoll) * m_RollSensitivity;
    }

    const float speedEffect = 1.0f + plane.ForwardSpeed() * m_SpeedEffect;
    rollInput *= speedEffect;
    pitchInput *= speedEffect;
    yawInput *= speedEffect;
    plane.Move(rollInput, pitchInput, yawInput, 0.5f, false);
}

}  // namespace game
