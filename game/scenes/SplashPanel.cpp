/*
 * Leaves the splash scene after a fixed pause.
 */
#include "game/scenes/SplashPanel.h"

#include "engine/scene/SceneManager.h"

namespace game {

void SplashPanel::inspect(engine::Inspector<SplashPanel>& t) {
    t.op("changeScene", &SplashPanel::changeScene);
}

void SplashPanel::start() {
    // This is the name inspect() registers for the routine, so keep the two in step.
    startRoutine("changeScene");
}

engine::Routine SplashPanel::changeScene() {
    co_await engine::wait::seconds(2.0);
    engine::SceneManager::loadScene(1);
}

}  // namespace game
