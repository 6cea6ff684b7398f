/*
 * On entry, starts the level's shaking and makes this object a child of the flown plane, then
 * holds a fixed orientation each frame.
 */
#include "game/world/Stromshaker.h"

#include "engine/physics/BoxCollider.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/SiblingParts.h"

namespace game {

void Stromshaker::inspect(engine::Inspector<Stromshaker>&) {}

void Stromshaker::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("checkCollector"))
        sibling<engine::BoxCollider>(*this).setEnabled(false);
    gameManager& level = *gameManager::instance;
    level.StartShaking();
    const auto plane = static_cast<std::size_t>(my_SaveData::Instance().finalPlayer());
    engine::GameObject& flown = *level.planePlayers.at(plane);
    gameObject().setParent(&flown);
}

void Stromshaker::update() {
    // Rewritten every frame because a child would otherwise turn with its parent.
    transform().setEulerAngles({0.0f, 180.0f, 0.0f});
}

}  // namespace game
