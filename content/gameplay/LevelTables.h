#pragma once

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/gameplay/Level_Data.h"

namespace content {

// The gameplay scene's per-level tables, as data:
//
// "StoryMode/Levels" (mode 1) holds the tables that the level controller indexes by level alone,
// whatever the mode, and the mode's level records:
//     {"playableLevels": 16, "totalFeul": [...], "targetDistance": [...],
//      "passengerNotice": [1, 2], "craftOffer": [3], "levels": [ ... ]}
// "passengerNotice" and "craftOffer" (optional, default none) are the mode-1 level indexes whose
// completion shows the passenger-plane notice and the free-craft offer.
// "CheckPointMode/Levels" (mode 2) holds that mode's level records: {"levels": [ ... ]}
//
// A level record uses Level_Data's field names, each optional with the record's default, except
// "Objectives" and "SpawnPoint", which every record states:
//     {"Objectives": "Fly through the rings ...", "SpawnPoint": {"position": [0, 0.05, -340],
//      "rotation": [0, 0, 0]}, "race": 0, "isTimeBased": false, "Minutes": 0, "Seconds": 0,
//      "isRewardBase": true, "coinReward": 500, "gemReward": 1, "rainyLevel": false,
//      "skyBox": [0.5, 0.7, 0.95], "burningEngine": false, "snowLevel": false,
//      "desertLevel": false, "greenLevel": true, "cityLevels": false, "millaterySounds": false,
//      "passengerSounds": false, "StartCutSceneDuration": 0, ..., "CompleteCutSceneDuration": 1}
// "skyBox" is the colour of the level's sky. The cut-scene objects and the spawn point's object
// are made by the scene; the record carries their data.
struct LevelEntry {
    game::Level_Data record;  // without its object references
    glm::vec3 spawnPosition{0.0f};
    glm::vec3 spawnRotation{0.0f};  // degrees
};

struct LevelTables {
    int playableLevels = 0;
    std::vector<float> totalFeul;
    std::vector<int> targetDistance;
    std::vector<int> passengerNotice;          // mode-1 levels whose completion shows the notice
    std::vector<int> craftOffer;               // and those that offer the free craft
    std::vector<LevelEntry> storyLevels;       // mode 1: gameManager.levels
    std::vector<LevelEntry> checkpointLevels;  // mode 2: gameManager.Mode2Levels
};

// Reads and checks both tables: every level of both modes has its fuel and target distance.
LevelTables readLevelTables(engine::AssetStore& assets);

}  // namespace content
