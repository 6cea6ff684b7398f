/*
 * Switches the landing gear by altitude and vertical speed, and writes the altitude to the
 * display. update reads the plane and its rigidbody, changes m_State at most once, then passes it
 * to the animator. Without a plane or a rigidbody the whole update is skipped, read-out included.
 */
#include "game/flight/LandingGear.h"

#include <fmt/format.h>

#include "game/gameplay/gameManager.h"

namespace game {

void LandingGear::inspect(engine::Inspector<LandingGear>& t) {
    t.field("raiseAtAltitude", &LandingGear::raiseAtAltitude)
        .field("lowerAtAltitude", &LandingGear::lowerAtAltitude)
        .field("m_State", &LandingGear::m_State);
}

std::string LandingGear::altitudeReadout(float altitude) {
    // A single-precision number's plain text form: up to seven significant digits.
    return fmt::format("{:.7g} Feet", altitude * 10.0f - 105.0f);
}

void LandingGear::awake() {
    m_Animator = getComponent<engine::Animator>();
    m_Rigidbody = getComponent<engine::Rigidbody>();
    m_Plane = getComponent<AeroplaneController>();
}

void LandingGear::update() {
    const AeroplaneController* plane = m_Plane.get();
    const engine::Rigidbody* body = m_Rigidbody.get();
    if (!plane || !body) return;
    const float altitude = plane->Altitude();
    const float climb = body->velocity().y;
    // Both default thresholds are 40, so the sign of the vertical speed is what separates the two
    // switches: at 41 and climbing the gear goes up, and it comes down only once the plane is
    // sinking below 40.
    if (m_State == GearState::Lowered && altitude > raiseAtAltitude && climb > 0.0f) {
        m_State = GearState::Raised;
    } else if (m_State == GearState::Raised && altitude < lowerAtAltitude && climb < 0.0f) {
        m_State = GearState::Lowered;
    }

    if (engine::Animator* animator = m_Animator.get())
        animator->setInteger("GearState", static_cast<int>(m_State));

    if (const gameManager* level = gameManager::instance.get())
        if (engine::Text* readout = level->planeAltitudeText.get())
            readout->text = altitudeReadout(altitude);
}

}  // namespace game
