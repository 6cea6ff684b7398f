/*
 * Starts a coroutine that waits two seconds and then loads scene 2 through SceneManager.
 */
#include "game/ads/Adsinitilizer.h"

#include "engine/scene/SceneManager.h"

namespace game {

void Adsinitilizer::start() {
    startRoutine(Wait());
}

engine::Routine Adsinitilizer::Wait() {
    co_await engine::wait::seconds(2.0);
    engine::SceneManager::loadScene(2);
}

}  // namespace game
