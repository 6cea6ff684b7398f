#pragma once

#include "engine/core/Engine.h"

namespace game {

// Whether the level is being flown right now: there is a level controller, the level has not
// failed, the plane is moving under its own flight model (not parked at the start, not wrecked),
// and the finish gate, when one is given, has not been reached (the gate hides itself when it is
// entered). The level's flight timers and its fuel use run only while this holds.
bool flightUnderway(const engine::Handle<engine::GameObject>& finishGate);

// Below this forward speed, in metres a second, the plane counts as standing still.
inline constexpr float kStandingSpeed = 1.0f;

}  // namespace game
