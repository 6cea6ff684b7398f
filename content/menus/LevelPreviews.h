#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace content {

// What the level-selection screen shows of each level, read from the same data the gameplay
// scene flies: the objective of each level record ("StoryMode/Levels", "CheckPointMode/Levels")
// and the name of each level's world ("StoryMode/Level" + index, "CheckPointMode/Level" +
// index), so a level added to the tables appears on the grid with nothing else to edit.
struct LevelPreview {
    std::string name;       // the level world's name ("Valley Hop"); empty when it has none
    std::string objective;  // the record's objective
};

struct LevelPreviews {
    int playableLevels = 0;  // the tables' "playableLevels"
    std::vector<LevelPreview> story;
    std::vector<LevelPreview> checkpoint;
};

LevelPreviews readLevelPreviews(engine::AssetStore& assets);

// The title shown for level `index` (0-based): "LEVEL 3" and the name, when it has one.
std::string levelTitle(int index, const std::string& name);

}  // namespace content
