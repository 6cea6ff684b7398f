#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A wheel of a landing gear. In the world it is a ball of `radius` on its body whose contacts
// have only a tyre's rolling resistance (friction 0.02) instead of the surfaces' friction: the
// body sits on its wheels, rolls along a runway under thrust, and comes to rest when left
// alone. It adds no mass. motorTorque, brakeTorque and steerAngle (degrees) are held for game
// code and the inspection table; they do not drive the body.
class WheelCollider final : public Script<WheelCollider, Collider> {
  public:
    static constexpr std::string_view typeName = "WheelCollider";
    static void inspect(Inspector<WheelCollider>& t);

    float radius() const { return radius_; }
    void setRadius(float radius);
    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float torque) { motorTorque_ = torque; }
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float torque) { brakeTorque_ = torque; }
    float steerAngle() const { return steerAngle_; }
    void setSteerAngle(float degrees) { steerAngle_ = degrees; }

  private:
    void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const override;

    float radius_ = 0.5f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
};

}  // namespace engine
