/*
 * Loads by build position after a timed wait, so reordering the build's scenes changes where this
 * leads.
 */
#include "game/scenes/Cutscene1.h"

#include "engine/scene/SceneManager.h"

namespace game {

void Cutscene1::start() {
    startRoutine(Wait());
}

engine::Routine Cutscene1::Wait() {
    co_await engine::wait::realSeconds(kSeconds);
    engine::SceneManager::loadScene(4);
}

}  // namespace game
