/*
 * Reads the stored flag once in start and gives the same answer to all three lesson objects.
 */
#include "game/gameplay/Level2Tutorial.h"

#include "engine/store/KeyValueStore.h"

namespace game {

void Level2Tutorial::inspect(engine::Inspector<Level2Tutorial>& t) {
    t.field("down", &Level2Tutorial::down)
        .field("left", &Level2Tutorial::left)
        .field("right", &Level2Tutorial::right);
}

void Level2Tutorial::start() {
    const bool offered = engine::Prefs::getInt("Level2Tutorial", 0) != 1;
    // The list holds pointers to the handles, so none is copied; an empty one is skipped.
    for (const auto* lesson : {&down, &left, &right})
        if (engine::GameObject* go = lesson->get()) go->setActive(offered);
}

}  // namespace game
