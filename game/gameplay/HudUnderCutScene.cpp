#include "game/gameplay/HudUnderCutScene.h"

#include "engine/render/Components.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/CutSceneCamera.h"

namespace game {

void HudUnderCutScene::inspect(engine::Inspector<HudUnderCutScene>& t) {
    t.field("covered", &HudUnderCutScene::covered);
}

void HudUnderCutScene::lateUpdate() {
    const engine::Camera* drawn = engine::Camera::main();
    const bool shot = drawn && drawn->getComponent<CutSceneCamera>() != nullptr;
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
