/*
 * Waits in scaled game time before loading by name, so a time scale of 0 holds the load back.
 */
#include "game/scenes/LoadLevel.h"

#include "engine/scene/SceneManager.h"

namespace game {

void LoadLevel::start() {
    startRoutine(Wait());
}

engine::Routine LoadLevel::Wait() {
    co_await engine::wait::seconds(7.0);
    engine::SceneManager::loadScene("Adsinitilizing");
}

}  // namespace game
