#include "game/gameplay/HudUnderCutScene.h"

#include "engine/render/Components.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/CutSceneCamera.h"
#include "game/gameplay/gameManager.h"

namespace game {

void HudUnderCutScene::inspect(engine::Inspector<HudUnderCutScene>& t) {
    t.field("covered", &HudUnderCutScene::covered);
}

bool HudUnderCutScene::openingOnScreen() {
    const engine::Camera* drawn = engine::Camera::main();
    // The closing shots are the level's own business: the interface shrinks away for them and
    // its completion panel must show even where a shot stays up after them.
    const gameManager* level = gameManager::instance.get();
    const bool closing = level && level->showingCutScene;
    return !closing && drawn && drawn->getComponent<CutSceneCamera>() != nullptr;
}

void HudUnderCutScene::lateUpdate() {
    const bool shot = openingOnScreen();
    if (shot == covered) return;
    covered = shot;
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setEnabled(!covered);
}

void HudUnderCutScene::onDisable() {
    if (!covered) return;
    covered = false;
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setEnabled(true);
}

}  // namespace game
