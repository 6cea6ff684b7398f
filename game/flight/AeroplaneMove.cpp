// The flight model's physics step: Move and its ten steps. Nothing here allocates; every vector
// is a plain value.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/FlightMath.h"
#include "game/gameplay/gameManager.h"

namespace game {

using flightmath::normalizeSafe;

namespace {
const glm::vec3 kWorldUp(0.0f, 1.0f, 0.0f);
constexpr float kAltitudeRayDrop = 10.0f;  // the altitude ray starts this far below the plane
}  // namespace

// The order of the steps matters. AutoLevel needs the clamped inputs and fresh angles, drag needs
// the forward speed, and lift and torque need the aerodynamic factor computed just before them.
// The raw inputs are overwritten on the way, so the getters return the clamped and levelled
// values.
void AeroplaneController::Move(float rollInput, float pitchInput, float yawInput,
                               float throttleInput, bool airBrakes) {
    rollInput_ = rollInput;
    pitchInput_ = pitchInput;
    yawInput_ = yawInput;
    throttleInput_ = throttleInput;
    airBrakes_ = airBrakes;

    engine::Rigidbody& body = *body_;
    ClampInputs();
    CalculateRollAndPitchAngles();
    AutoLevel();
    CalculateForwardSpeed(body);
    ControlThrottle();
    CalculateDrag(body);
    CaluclateAerodynamicEffect(body);
    CalculateLinearForces(body);
    CalculateTorque(body);
    CalculateAltitude();
}

void AeroplaneController::ClampInputs() {
    rollInput_ = glm::clamp(rollInput_, -1.0f, 1.0f);
    pitchInput_ = glm::clamp(pitchInput_, -1.0f, 1.0f);
    yawInput_ = glm::clamp(yawInput_, -1.0f, 1.0f);
    throttleInput_ = glm::clamp(throttleInput_, -1.0f, 1.0f);
}

void AeroplaneController::CalculateRollAndPitchAngles() {
    const engine::Transform& t = transform();
    glm::vec3 flatForward = t.forward();
    flatForward.y = 0.0f;
    // Nose straight up or down: the angles keep their last values.
    if (!(glm::dot(flatForward, flatForward) > 0.0f)) return;
    flatForward = normalizeSafe(flatForward);
    // Expressing the level heading in the plane's own axes gives the angle directly. With level
    // wings, a raised nose puts the heading below the plane's forward axis, so the pitch angle is
    // negative when climbing.
    const glm::vec3 localFlatForward = t.inverseTransformDirection(flatForward);
    pitchAngle_ = std::atan2(localFlatForward.y, localFlatForward.z);
    const glm::vec3 flatRight = glm::cross(kWorldUp, flatForward);
    const glm::vec3 localFlatRight = t.inverseTransformDirection(flatRight);
    // atan2 covers the full circle, so an inverted plane reads close to pi in magnitude instead of
    // folding back to zero.
    rollAngle_ = std::atan2(localFlatRight.y, localFlatRight.x);
}

void AeroplaneController::AutoLevel() {
    // Computed even while the pilot is rolling, because CalculateTorque uses it for the banked
    // turn.
    m_BankedTurnAmount = std::sin(rollAngle_);
    // Levelling acts only on an input of exactly zero. A roll angle of 0.5 with factor 0.2 becomes
    // an input of -0.1, against the bank.
    if (rollInput_ == 0.0f) rollInput_ = -rollAngle_ * m_AutoRollLevel;
    if (pitchInput_ == 0.0f) {
        // Squaring the bank makes left and right turns pull the nose up alike: at 90 degrees of
        // bank and a factor of 0.5 the term is -0.5.
        pitchInput_ = -pitchAngle_ * m_AutoPitchLevel -
                      std::abs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
    }
}

void AeroplaneController::CalculateForwardSpeed(engine::Rigidbody& body) {
    const glm::vec3 localVelocity = transform().inverseTransformDirection(body.velocity());
    // Flying backwards counts as zero speed, which also removes lift and control torque.
    forwardSpeed_ = std::max(0.0f, localVelocity.z);
}

void AeroplaneController::ControlThrottle() {
    // Overrides the pilot, so the throttle runs down instead of cutting out: at a change speed of
    // 0.3 it loses 0.15 a second, about 6.7 s from full.
    if (immobilized_) throttleInput_ = -0.5f;
    throttle_ = glm::clamp(
        throttle_ + throttleInput_ * engine::Time::deltaTime() * m_ThrottleChangeSpeed, 0.0f, 1.0f);
    enginePower_ = throttle_ * m_MaxEnginePower *
                   static_cast<float>(gameManager::instance->planeSpeedMultiplyer);
}

void AeroplaneController::CalculateDrag(engine::Rigidbody& body) {
    const float extraDrag = glm::length(body.velocity()) * m_DragIncreaseFactor;
    // Starts from the captured drag on each step, so the extra does not pile up. A base of 0.1 at
    // speed 100 with factor 0.001 gives 0.2, and air brakes at 3 make it 0.6.
    float drag = m_OriginalDrag + extraDrag;
    if (airBrakes_) drag *= m_AirBrakesEffect;
    body.setDrag(drag);
    body.setAngularDrag(m_OriginalAngularDrag * forwardSpeed_);
}

void AeroplaneController::CaluclateAerodynamicEffect(engine::Rigidbody& body) {
    const glm::vec3 velocity = body.velocity();
    // Without movement there is no direction to compare, so m_AeroFactor keeps its last value.
    if (!(glm::length(velocity) > 0.0f)) return;
    const engine::Transform& t = transform();
    const glm::vec3 forward = t.forward();
    const float alignment = glm::dot(forward, normalizeSafe(velocity));
    // Falls off quickly as the nose leaves the line of flight: 1 when aligned, 0.25 at 60 degrees
    // and 0 at 90.
    m_AeroFactor = alignment * alignment;
    const float dt = engine::Time::deltaTime();
    const float blend =
        glm::clamp(forwardSpeed_ * m_AeroFactor * m_AerodynamicEffect * dt, 0.0f, 1.0f);
    // Bends the velocity towards the nose. At speed 100, full alignment, effect 0.02 and a 0.02 s
    // step, the blend is 0.04; the body then turns by a much smaller share towards the new
    // velocity.
    const glm::vec3 newVelocity = glm::mix(velocity, forward * forwardSpeed_, blend);
    body.setVelocity(newVelocity);
    const glm::quat along = flightmath::lookRotation(newVelocity, t.up());
    const float turn = glm::clamp(m_AerodynamicEffect * dt, 0.0f, 1.0f);
    body.setRotation(glm::slerp(body.rotation(), along, turn));
}

void AeroplaneController::CalculateLinearForces(engine::Rigidbody& body) {
    const engine::Transform& t = transform();
    glm::vec3 forces = enginePower_ * t.forward();
    const glm::vec3 liftDirection = normalizeSafe(glm::cross(body.velocity(), t.right()));
    float zeroLiftFactor = 0.0f;
    // A zero-lift speed of 0 would divide by zero, so it means no lift. With 300, a speed of 100
    // gives a factor of about 0.67, and the factor reaches 0 at 300.
    if (m_ZeroLiftSpeed != 0.0f) {
        zeroLiftFactor =
            glm::clamp((forwardSpeed_ - m_ZeroLiftSpeed) / (0.0f - m_ZeroLiftSpeed), 0.0f, 1.0f);
    }
    const float liftPower = forwardSpeed_ * forwardSpeed_ * m_Lift * zeroLiftFactor * m_AeroFactor;
    forces += liftDirection * liftPower;
    body.addForce(forces);
}

void AeroplaneController::CalculateTorque(engine::Rigidbody& body) {
    const engine::Transform& t = transform();
    glm::vec3 torque = pitchInput_ * m_PitchEffect * t.right();
    torque += yawInput_ * m_YawEffect * t.up();
    torque += -rollInput_ * m_RollEffect * t.forward();
    torque += m_BankedTurnAmount * m_BankedTurnEffect * t.up();
    // Scaling by speed and alignment leaves the controls without effect at a standstill or in a
    // fully sideways slide.
    body.addTorque(torque * forwardSpeed_ * m_AeroFactor);
}

void AeroplaneController::CalculateAltitude() {
    const glm::vec3 from = transform().position() - kWorldUp * kAltitudeRayDrop;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(from, -kWorldUp, hit)) {
        // Adds back the drop of the ray's start: a hit at 25 means an altitude of 35. With nothing
        // below, the world height is used instead.
        altitude_ = hit.distance + kAltitudeRayDrop;
    } else {
        altitude_ = transform().position().y;
    }
}

}  // namespace game
