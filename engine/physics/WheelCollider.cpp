/*
 * Publishes a wheel's settings and last ground readings for inspection, and gives the physics code
 * a record marked as a wheel, with no collision shape.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/detail/ShapeData.h"

namespace engine {

void WheelCollider::inspect(Inspector<WheelCollider>& t) {
    // isGrounded and suspensionForce get no setter, because they are results of the physics step
    // and not settings.
    t.inherit<Collider>()
        .property("radius", &WheelCollider::radius, &WheelCollider::setRadius)
        .property("suspensionDistance", &WheelCollider::suspensionDistance,
                  &WheelCollider::setSuspensionDistance)
        .property("targetPosition", &WheelCollider::targetPosition,
                  &WheelCollider::setTargetPosition)
        .property("suspensionFrequency", &WheelCollider::suspensionFrequency,
                  &WheelCollider::setSuspensionFrequency)
        .property("suspensionDamping", &WheelCollider::suspensionDamping,
                  &WheelCollider::setSuspensionDamping)
        .property("sidewaysFriction", &WheelCollider::sidewaysFriction,
                  &WheelCollider::setSidewaysFriction)
        .property("motorTorque", &WheelCollider::motorTorque, &WheelCollider::setMotorTorque)
        .property("brakeTorque", &WheelCollider::brakeTorque, &WheelCollider::setBrakeTorque)
        .property("steerAngle", &WheelCollider::steerAngle, &WheelCollider::setSteerAngle)
        .property("isGrounded", &WheelCollider::isGrounded)
        .property("suspensionForce", &WheelCollider::suspensionForce);
}

// The header's inline setters just store their value; a new radius is also reported through
// shapeChanged.
void WheelCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void WheelCollider::buildShape(physics_detail::ShapeData& out, const glm::vec3&) const {
    // No Bullet shape: the world casts the wheel's ray itself each step.
    out.wheel = true;
    // The offset is handed over unscaled, and the scale argument goes unused.
    out.offset = center();
}

}  // namespace engine
