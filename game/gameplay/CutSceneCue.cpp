#include "game/gameplay/CutSceneCue.h"

#include "game/gameplay/gameManager.h"

namespace game {

void CutSceneCue::inspect(engine::Inspector<CutSceneCue>& t) {
    t.field("show", &CutSceneCue::show)
        .field("hide", &CutSceneCue::hide)
        .field("calls", &CutSceneCue::calls)
        .field("pending", &CutSceneCue::pending);
}

void CutSceneCue::onEnable() {
    pending = true;
}

void CutSceneCue::update() {
    if (!pending) return;
    pending = false;
    // The shots of the levels not flown go with their level's object at the end of this frame.
    for (const engine::GameObject* go = &gameObject(); go; go = go->parent())
        if (go->destroyRequested()) return;
    for (const auto& object : show)
        if (engine::GameObject* go = object.get()) go->setActive(true);
    for (const auto& object : hide)
        if (engine::GameObject* go = object.get()) go->setActive(false);
    gameManager* level = gameManager::instance.get();
    if (!level) return;
    // A routine is started by its name, as a timeline does, so that it can be stopped by name.
    for (const std::string& operation : calls) {
        const engine::OperationInfo* op = level->type().operation(operation, 0);
        if (op && op->makeRoutine)
            level->startRoutine(operation);
        else
            level->type().call(*level, operation, {});
    }
}

}  // namespace game
