/*
 * Turns the saved mode and level index into an asset path and instantiates it in awake;
 * NextMarkerPointer reads the resulting handle in its own start.
 */
#include "game/gameplay/LevelLoader.h"

#include "game/state/my_SaveData.h"

namespace game {

void LevelLoader::inspect(engine::Inspector<LevelLoader>& t) {
    t.field("CurrentLevel", &LevelLoader::CurrentLevel);
}

std::string LevelLoader::assetPath(int mode, int level) {
    if (mode == 1) return "StoryMode/Level" + std::to_string(level);
    if (mode == 2) return "CheckPointMode/Level" + std::to_string(level);
    return {};
}

void LevelLoader::awake() {
    Instance = this;
    const my_SaveData& save = my_SaveData::Instance();
    const std::string path = assetPath(save.ModeID(), save.CurrentLevel);
    // In a mode without levels CurrentLevel stays unset, so its readers have to check it.
    if (path.empty()) return;
    engine::GameObject& level = engine().instantiate(path);
    CurrentLevel = level;
    level.setActive(false);
}

}  // namespace game
