#pragma once

#include "engine/core/Engine.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/uiManager.h"

namespace content {

// The parts of the gameplay scene's heads-up display that buildGameplayHud puts together.

// On the flight interface ("HUD/PlaneCanvas"): the top bar, the pause and control-choice
// buttons, the race and boost buttons, the bonus-coin popup and the warning message; the
// planes' warning message is wired to it.
void buildFlightButtons(engine::Engine& e, engine::GameObject& flight, game::gameManager& level,
                        game::uiManager& ui);

// Over the flight interface, on the HUD root: the level-complete and level-failed banners,
// the pause panel and the control-choice panel; on the canvas "Results" above the HUD and the
// cut-scenes' shots: the completion and failure panels with their figures and buttons, the
// reward offers, the revive countdown and the loading screen.
void buildHudPanels(engine::Engine& e, engine::GameObject& hud, game::gameManager& level,
                    game::uiManager& ui);

}  // namespace content
