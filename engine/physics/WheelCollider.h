#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A wheel of a landing gear: a suspension ray, not a shape. Each physics step the world casts a
// ray from the wheel's mount (its object's position plus `center`) along the object's down axis,
// `suspensionDistance` + `radius` long, against solid colliders other than its own body's. When
// it meets the ground, the wheel pushes its body up at the contact point with a spring and a
// damper and holds it with a tyre's friction; otherwise it does nothing. A wheel is never a
// shape in the world: it raises no contact or trigger events, ray casts do not see it, and it
// adds no mass (the body's other colliders still collide and report as usual).
//
// - Suspension: the wheel's centre hangs between the mount (fully compressed) and
//   `suspensionDistance` below it (fully extended). The spring is sized from the body's mass
//   shared evenly by its wheels, so that a body of any mass rests with its wheels at
//   `targetPosition` of their travel (1 fully extended, 0 fully compressed) and bounces at
//   `suspensionFrequency` (Hz), damped by `suspensionDamping` (1 is critical). A wheel pressed
//   past its travel stops the body's fall there at once, as a bump stop does.
// - Rolling: along the wheel's forward axis (the object's +z turned by `steerAngle` degrees about
//   its up axis) the ground holds back only a tyre's rolling resistance (0.02 of the load) plus
//   the brake's `brakeTorque` / radius, never more than the grip and never more than stops it;
//   across that axis the tyre grips with `sidewaysFriction` × the load. So a body rolls freely
//   under thrust, comes to rest when left alone, stops when braked and turns with its steered
//   wheels.
// - `motorTorque` is held for game code and the inspection table; it does not drive the body
//   (the game's planes are pulled by their engines).
class WheelCollider final : public Script<WheelCollider, Collider> {
  public:
    static constexpr std::string_view typeName = "WheelCollider";
    static void inspect(Inspector<WheelCollider>& t);

    float radius() const { return radius_; }
    void setRadius(float radius);
    float suspensionDistance() const { return suspensionDistance_; }
    void setSuspensionDistance(float distance) { suspensionDistance_ = distance; }
    float targetPosition() const { return targetPosition_; }
    void setTargetPosition(float position) { targetPosition_ = position; }
    float suspensionFrequency() const { return suspensionFrequency_; }
    void setSuspensionFrequency(float hertz) { suspensionFrequency_ = hertz; }
    float suspensionDamping() const { return suspensionDamping_; }
    void setSuspensionDamping(float ratio) { suspensionDamping_ = ratio; }
    float sidewaysFriction() const { return sidewaysFriction_; }
    void setSidewaysFriction(float friction) { sidewaysFriction_ = friction; }
    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float torque) { motorTorque_ = torque; }
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float torque) { brakeTorque_ = torque; }
    float steerAngle() const { return steerAngle_; }
    void setSteerAngle(float degrees) { steerAngle_ = degrees; }

    // What the last physics step found under the wheel.
    bool isGrounded() const { return grounded_; }
    // The ground point under the wheel (world space), valid while grounded.
    const glm::vec3& groundPoint() const { return groundPoint_; }
    // The force the suspension pushed with last step (newtons, 0 when not grounded).
    float suspensionForce() const { return suspensionForce_; }

  private:
    friend class physics_detail::World;
    void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const override;

    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    float targetPosition_ = 0.5f;
    float suspensionFrequency_ = 3.0f;
    float suspensionDamping_ = 0.7f;
    float sidewaysFriction_ = 1.0f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    bool grounded_ = false;
    glm::vec3 groundPoint_{0.0f};
    float suspensionForce_ = 0.0f;
};

}  // namespace engine
