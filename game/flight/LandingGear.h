#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Components.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// The landing gear's state and the altitude read-out of the display. Every frame a plane with
// its gear down that climbs above `raiseAtAltitude` raises it, and one with its gear up that
// sinks below `lowerAtAltitude` lowers it (levelling off between them changes nothing); the
// state goes to the plane's animator as the integer "GearState" (-1 up, 1 down), and the level
// controller's `planeAltitudeText`, when there is one, shows the altitude times 10 less 105
// followed by " Feet". It reads the flight model on its own object and writes no flight state.
class LandingGear : public engine::Script<LandingGear> {
  public:
    static constexpr std::string_view typeName = "LandingGear";
    static void inspect(engine::Inspector<LandingGear>& t);

    enum class GearState { Raised = -1, Lowered = 1 };

    float raiseAtAltitude = 40.0f;
    float lowerAtAltitude = 40.0f;
    GearState m_State = GearState::Lowered;

    // The read-out's text for an altitude: "-105 Feet" on the ground, the number with up to
    // seven significant digits.
    static std::string altitudeReadout(float altitude);

    void awake() override;
    void update() override;

  private:
    engine::Handle<engine::Animator> m_Animator;
    engine::Handle<engine::Rigidbody> m_Rigidbody;
    engine::Handle<AeroplaneController> m_Plane;
};

}  // namespace game
