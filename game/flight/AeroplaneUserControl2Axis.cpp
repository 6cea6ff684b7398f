/*
 * Turns two stick axes and a brake button into inputs for the flight model. fixedUpdate does the
 * work: it picks the pitch source, signals the level's shake, converts the stick to angle errors,
 * applies the stored override and ends in a single Move call. It needs an AeroplaneController on
 * the same object and a live gameManager.
 */
#include "game/flight/AeroplaneUserControl2Axis.h"

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/gameplay/gameManager.h"

namespace game {

namespace {
constexpr float kCutscenePitch = -0.3f;  // the vertical input a scripted sequence holds
constexpr float kClimbPitch = -0.3f;     // the pitch input of a "move" = "up" request
}  // namespace

void AeroplaneUserControl2Axis::inspect(engine::Inspector<AeroplaneUserControl2Axis>& t) {
    using C = AeroplaneUserControl2Axis;
    t.field("maxRollAngle", &C::maxRollAngle)
        .field("maxPitchAngle", &C::maxPitchAngle)
        .field("pitch", &C::pitch)
        .field("m_Aeroplane", &C::m_Aeroplane)
        .property("enabled", &C::enabled, &C::setEnabled);
}

void AeroplaneUserControl2Axis::awake() {
    m_Aeroplane = getComponent<AeroplaneController>();
}

void AeroplaneUserControl2Axis::fixedUpdate() {
    AeroplaneController& plane = *m_Aeroplane;
    float vertical;
    if (plane.checkCutscene) {
        vertical = kCutscenePitch;
        maxPitchAngle = 90.0f;
    } else {
        maxPitchAngle = 60.0f;
        vertical = engine::Input::getAxis("Vertical");
    }
    float roll = engine::Input::getAxis("Horizontal");
    const bool airBrakes = engine::Input::getButton("Fire1");

    // The shake test uses the raw axis, so it has to run before roll is overwritten with the angle
    // error.
    gameManager& level = *gameManager::instance;
    if (roll != 0.0f && level.shakePlaneonBtns) level.StartShaking();
    if (roll == 0.0f && level.shakePlaneonBtns) level.EndShaking();

    float throttle = airBrakes ? -1.0f : 1.0f;

    // The stick asks for a bank and a pitch angle; the inputs are the error that remains.
    roll = glm::clamp(roll * glm::radians(maxRollAngle) - plane.RollAngle(), -1.0f, 1.0f);
    float pitchInput =
        glm::clamp(vertical * glm::radians(maxPitchAngle) - plane.PitchAngle(), -1.0f, 1.0f);
    // Maps -1 and 1 to a target throttle of 0 or 1 and passes on the difference: at 0.7 that is
    // 0.3, or -0.7 with the brakes held.
    throttle = glm::clamp(throttle * 0.5f + 0.5f - plane.Throttle(), -1.0f, 1.0f);

    // Coming after the clamp, this overrides both the stick and the scripted pitch.
    if (engine::Prefs::getString("move") == "up") pitchInput = kClimbPitch;

    plane.Move(roll, pitchInput, 0.0f, throttle, airBrakes);
}

void AeroplaneUserControl2Axis::update() {
    if (m_Aeroplane && m_Aeroplane->checkCutscene) {
        maxPitchAngle = 60.0f;
        pitch = kCutscenePitch;
    }
}

}  // namespace game
