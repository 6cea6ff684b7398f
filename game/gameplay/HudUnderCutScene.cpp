#include "game/gameplay/HudUnderCutScene.h"

#include "engine/render/Components.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/CutSceneCamera.h"
#include "game/gameplay/gameManager.h"

namespace game {

namespace {

// A shot's camera, or a lens hanging under one (a shot that shakes or orbits its lens while the
// shot's own camera holds the place).
bool isShotCamera(const engine::Camera& camera) {
    const engine::GameObject& object = camera.gameObject();
    if (object.getComponent<CutSceneCamera>()) return true;
    const engine::GameObject* rig = object.parent();
    return rig && rig->getComponent<CutSceneCamera>();
}

}  // namespace

void HudUnderCutScene::inspect(engine::Inspector<HudUnderCutScene>& t) {
    t.field("covered", &HudUnderCutScene::covered);
}

bool HudUnderCutScene::openingOnScreen() {
    const engine::Camera* drawn = engine::Camera::main();
    // The closing shots are the level's own business: the interface shrinks away for them and
    // its completion panel must show even where a shot stays up after them.
    const gameManager* level = gameManager::instance.get();
    const bool closing = level && level->showingCutScene;
    return !closing && drawn && isShotCamera(*drawn);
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
