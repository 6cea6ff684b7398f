/*
 * Compares the active scene's name every frame, so the hud follows a scene change without being
 * notified.
 */
#include "game/gameplay/GameplayHudHider.h"

#include "engine/scene/SceneManager.h"

namespace game {

void GameplayHudHider::inspect(engine::Inspector<GameplayHudHider>& t) {
    t.field("hud", &GameplayHudHider::hud);
}

void GameplayHudHider::update() {
    hud->setActive(engine::SceneManager::activeScene().name == "Gameplay1");
}

}  // namespace game
