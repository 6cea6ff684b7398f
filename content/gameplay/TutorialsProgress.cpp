/*
 * Polls each frame until the level-complete banner shows in the right level, then stores one
 * preference and does nothing more.
 */
#include "content/gameplay/TutorialsProgress.h"

#include "engine/store/KeyValueStore.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace content {

void ArrowLessonsProgress::inspect(engine::Inspector<ArrowLessonsProgress>& t) {
    t.field("stored", &ArrowLessonsProgress::stored);
}

void ArrowLessonsProgress::update() {
    if (stored) return;
    const game::my_SaveData& save = game::my_SaveData::Instance();
    // CurrentLevel counts from 0, so 1 is the second level.
    if (save.ModeID() != 1 || save.CurrentLevel != 1) return;
    const game::gameManager* level = game::gameManager::instance.get();
    if (!level) return;
    const engine::GameObject* banner = level->Game_Elements.levelCompleteText.get();
    // A banner that is active under an inactive parent does not count as showing.
    if (!banner || !banner->activeInHierarchy()) return;
    engine::Prefs::setInt("Level2Tutorial", 1);
    stored = true;
}

}  // namespace content
