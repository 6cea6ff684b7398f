#pragma once

#include "engine/core/Engine.h"
#include "game/gameplay/gameManager.h"

namespace content {

// The tutorial overlay of the gameplay interface ("HUD/Tutorial", with UITutorial and
// TutorialLevels): the first-level lesson (the race step, the up and down buttons and the
// pointing hand), the second-level lesson (its race step and the left, right and down lesson
// buttons), the boost lesson and the fuel guide, each button bound to the operation that
// resumes the game; and the looping hints on the level controller's control buttons. Call after
// the heads-up display is built: it wires the display's race slider and boost buttons in.
void buildTutorials(engine::Engine& e, game::gameManager& level);

}  // namespace content
