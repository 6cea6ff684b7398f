/*
 * Applies the stored flag to the fuel volume once, in start; a flag that was never written counts
 * as 0, so the volume stays active.
 */
#include "game/gameplay/Level4Tutorial.h"

#include "engine/store/KeyValueStore.h"

namespace game {

void Level4Tutorial::inspect(engine::Inspector<Level4Tutorial>& t) {
    t.field("FeulCheckpoint", &Level4Tutorial::FeulCheckpoint);
}

void Level4Tutorial::start() {
    if (engine::GameObject* lesson = FeulCheckpoint.get())
        lesson->setActive(engine::Prefs::getInt("Feulguide", 0) != 1);
}

}  // namespace game
