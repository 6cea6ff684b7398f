/*
 * Subtracts a fixed hit from the level's shared currentDamage, which therefore counts down as the
 * plane is hit.
 */
#include "game/world/BulletHitting.h"

#include "game/gameplay/gameManager.h"

namespace game {

void BulletHitting::inspect(engine::Inspector<BulletHitting>&) {}

void BulletHitting::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("checkCollector"))
        gameManager::instance->currentDamage -= kDamage;
}

}  // namespace game
