#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// The four-axis input: "Mouse X" banks and "Mouse Y" pitches (as target angles, like the
// two-axis adapter), "Horizontal" yaws, "Vertical" is the throttle input and "Fire1" the air
// brakes. Drives the flight model on its own plane once per physics step.
class AeroplaneUserControl4Axis : public engine::Script<AeroplaneUserControl4Axis> {
  public:
    static constexpr std::string_view typeName = "AeroplaneUserControl4Axis";
    static void inspect(engine::Inspector<AeroplaneUserControl4Axis>& t);

    float maxRollAngle = 80.0f;
    float maxPitchAngle = 80.0f;
    engine::Handle<AeroplaneController> m_Aeroplane;
    float m_Throttle = 0.0f;  // the last values read
    bool m_AirBrakes = false;
    float m_Yaw = 0.0f;

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace game
