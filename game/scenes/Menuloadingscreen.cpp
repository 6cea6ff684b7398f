/*
 * Launches a routine from start() that raises waited_ once its pause ends.
 */
#include "game/scenes/Menuloadingscreen.h"

namespace game {

void Menuloadingscreen::start() {
    startRoutine(Wait());
}

engine::Routine Menuloadingscreen::Wait() {
    co_await engine::wait::seconds(1.0);
    waited_ = true;
}

}  // namespace game
