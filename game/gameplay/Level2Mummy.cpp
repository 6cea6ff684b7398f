/*
 * Sets the prop's active state both ways from the saved level index, and does so again at each
 * enable.
 */
#include "game/gameplay/Level2Mummy.h"

#include "game/state/my_SaveData.h"

namespace game {

void Level2Mummy::inspect(engine::Inspector<Level2Mummy>& t) {
    t.field("mummyBox", &Level2Mummy::mummyBox);
}

void Level2Mummy::onEnable() {
    mummyBox->setActive(my_SaveData::Instance().CurrentLevel == 1);
}

}  // namespace game
