/*
 * Publishes the HUD root and, on each update, scales it to 1 in the gameplay scene unless the
 * level controller has showingCutScene set, and to 0 otherwise. A missing controller counts as no
 * cut-scene.
 */
#include "game/gameplay/manageHud.h"

#include "engine/scene/SceneManager.h"
#include "game/gameplay/gameManager.h"
#include "game/state/Scenes.h"

namespace game {

void manageHud::inspect(engine::Inspector<manageHud>&) {}

void manageHud::awake() {
    instance = this;
}

void manageHud::update() {
    const bool inGameplay =
        engine::SceneManager::activeScene().buildIndex == static_cast<int>(Scenes::GamePlay);
    const gameManager* level = gameManager::instance.get();
    const bool shown = inGameplay && !(level && level->showingCutScene);
    transform().setLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

}  // namespace game
