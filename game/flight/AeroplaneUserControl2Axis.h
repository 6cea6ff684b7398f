#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// The player's two-axis input: "Horizontal" banks and "Vertical" pitches (the stick sets a target
// bank and pitch angle; the inputs are what remains to get there), "Fire1" holds the air brakes
// and winds the throttle down; otherwise the throttle runs up to full. The stored "move" = "up"
// replaces the pitch with a steady climb. During a scripted sequence the stick's vertical axis
// is ignored and the plane holds a nose-up attitude. Drives the flight model on its own plane
// once per physics step; yaw is always 0.
class AeroplaneUserControl2Axis : public engine::Script<AeroplaneUserControl2Axis> {
  public:
    static constexpr std::string_view typeName = "AeroplaneUserControl2Axis";
    static void inspect(engine::Inspector<AeroplaneUserControl2Axis>& t);

    float maxRollAngle = 80.0f;   // degrees of bank for a full sideways stick
    float maxPitchAngle = 80.0f;  // degrees of pitch for a full stick; rewritten every step
    float pitch = 0.0f;           // -0.3 on every frame of a scripted sequence; not read
    engine::Handle<AeroplaneController> m_Aeroplane;

    void awake() override;
    void fixedUpdate() override;
    void update() override;
};

}  // namespace game
