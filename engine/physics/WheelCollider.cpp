#include "engine/physics/WheelCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/physics/detail/ConvexShapes.h"
#include "engine/physics/detail/ShapeData.h"

namespace engine {

void WheelCollider::inspect(Inspector<WheelCollider>& t) {
    t.inherit<Collider>()
        .property("radius", &WheelCollider::radius, &WheelCollider::setRadius)
        .property("motorTorque", &WheelCollider::motorTorque, &WheelCollider::setMotorTorque)
        .property("brakeTorque", &WheelCollider::brakeTorque, &WheelCollider::setBrakeTorque)
        .property("steerAngle", &WheelCollider::steerAngle, &WheelCollider::setSteerAngle);
}

void WheelCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void WheelCollider::buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const float r = std::max(std::abs(radius_) * std::max({s.x, s.y, s.z}), 0.0005f);
    out.shape = physics_detail::makeSphere(r);
    out.shape->setUserIndex(physics_detail::kWheelShapeTag);
    out.offset = center();
    out.volume = 0.0f;  // the body's mass stays with its frame
}

}  // namespace engine
