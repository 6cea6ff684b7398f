#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Assets.h"

namespace game {

// One level of a mode, as the gameplay scene describes it. Fields in declaration order; every
// field but CompleteCutSceneDuration defaults to zero, false or empty.
struct Level_Data {
    engine::Handle<engine::GameObject> LevelObject;  // kept for the current level only
    float race = 0.0f;                               // starting value of the race slider
    engine::Handle<engine::GameObject> SpawnPoint;   // the plane's starting pose
    std::string Objectives;                          // empty: no objective panel
    bool isTimeBased = false;
    int Minutes = 0;
    int Seconds = 0;
    bool isRewardBase = false;
    int coinReward = 0;
    bool rainyLevel = false;
    int gemReward = 0;
    engine::MaterialRef skyBox;
    bool burningEngine = false;
    float StartCutSceneDuration = 0.0f;
    engine::Handle<engine::GameObject> StartCutScene;
    float StartCutSceneDuration2 = 0.0f;
    engine::Handle<engine::GameObject> StartCutScene2;
    float StartCutSceneDuration3 = 0.0f;
    engine::Handle<engine::GameObject> StartCutScene3;
    float CompleteCutSceneDuration = 1.0f;
    float CompleteCutSceneDuration2 = 0.0f;
    engine::Handle<engine::GameObject> completeCutScene;
    engine::Handle<engine::GameObject> completeCutScene2;
    bool snowLevel = false;
    bool desertLevel = false;
    bool greenLevel = false;
    bool cityLevels = false;
    bool millaterySounds = false;
    bool passengerSounds = false;
};

}  // namespace game
