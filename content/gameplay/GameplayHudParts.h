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
// reward offers, the revive countdown and the loading screen. Returns "Results".
engine::GameObject& buildHudPanels(engine::Engine& e, engine::GameObject& hud,
                                   game::gameManager& level, game::uiManager& ui);

// On the completion panel's screen `screen`, beside its window: the multiplier offer, a needle
// swinging over x2, x3 and x5 zones of the level's coins, its CLAIM (a rewarded video) and NO
// THANKS buttons.
void buildMultiplierPanel(engine::Engine& e, engine::GameObject& screen);

// The run's analytics events that the display's buttons send (the level in play, counted from
// 0, where an event takes a number):
// - the objective's OK: GameplayStart_T (story mode) or GameplayStart_R (checkpoint mode);
// - the flight's pause button: Pausevent;
// - the failure panel's RETRY: FailRetryevent; its RETRY and HOME: Level_failed and
//   Level_failed_No;
// - the completion panel's NEXT, RETRY and HOME: Level_successs and Level_successs_NO; its
//   NEXT: NextBtnClick.
void bindFlightEvents(engine::GameObject& hud, engine::GameObject& results);

}  // namespace content
