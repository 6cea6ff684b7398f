#pragma once

#include "engine/core/Engine.h"
#include "game/gameplay/gameManager.h"

namespace content {

// Builds the gameplay scene's heads-up display (the canvas "HUD" with its uiManager and
// manageHud) and wires what the level controller reaches of it: the flight interface root,
// the level labels, the read-outs, the objective panel (its OK button accepts the objective),
// the control groups (on-screen joystick, arrow buttons, the "Fire1" brake button), the race
// slider, the gauges and the messages, and the camera button (bound to `cameras`).
void buildGameplayHud(engine::Engine& e, game::gameManager& level, engine::Behaviour& cameras);

}  // namespace content
