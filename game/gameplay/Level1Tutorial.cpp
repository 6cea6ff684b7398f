/*
 * Applies the stored flag to the boost volume once, in start; a flag that was never written counts
 * as 0, so the lesson is offered.
 */
#include "game/gameplay/Level1Tutorial.h"

#include "engine/store/KeyValueStore.h"

namespace game {

void Level1Tutorial::inspect(engine::Inspector<Level1Tutorial>& t) {
    t.field("Boost", &Level1Tutorial::Boost);
}

void Level1Tutorial::start() {
    if (engine::GameObject* lesson = Boost.get())
        lesson->setActive(engine::Prefs::getInt("Level3Tutorial", 0) != 1);
}

}  // namespace game
