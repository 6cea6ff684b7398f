/*
 * Feeds four input axes and a brake button to the flight model. Roll and pitch are turned into the
 * remaining angle error, while yaw and throttle go to Move as read. The object must also carry an
 * AeroplaneController, since fixedUpdate uses the handle from awake unchecked.
 */
#include "game/flight/AeroplaneUserControl4Axis.h"

#include "engine/input/Input.h"

namespace game {

void AeroplaneUserControl4Axis::inspect(engine::Inspector<AeroplaneUserControl4Axis>& t) {
    using C = AeroplaneUserControl4Axis;
    t.field("maxRollAngle", &C::maxRollAngle)
        .field("maxPitchAngle", &C::maxPitchAngle)
        .field("m_Aeroplane", &C::m_Aeroplane)
        .field("m_Throttle", &C::m_Throttle)
        .field("m_AirBrakes", &C::m_AirBrakes)
        .field("m_Yaw", &C::m_Yaw)
        .property("enabled", &C::enabled, &C::setEnabled);
}

void AeroplaneUserControl4Axis::awake() {
    m_Aeroplane = getComponent<AeroplaneController>();
}

void AeroplaneUserControl4Axis::fixedUpdate() {
    AeroplaneController& plane = *m_Aeroplane;
    float roll = engine::Input::getAxis("Mouse X");
    float pitch = engine::Input::getAxis("Mouse Y");
    m_AirBrakes = engine::Input::getButton("Fire1");
    m_Yaw = engine::Input::getAxis("Horizontal");
    m_Throttle = engine::Input::getAxis("Vertical");

    // Half an axis with a limit of 80 degrees asks for 0.698 radians; at a current bank of 0.2 the
    // input is 0.498.
    roll = glm::clamp(roll * glm::radians(maxRollAngle) - plane.RollAngle(), -1.0f, 1.0f);
    pitch = glm::clamp(pitch * glm::radians(maxPitchAngle) - plane.PitchAngle(), -1.0f, 1.0f);

    plane.Move(roll, pitch, m_Yaw, m_Throttle, m_AirBrakes);
}

}  // namespace game
