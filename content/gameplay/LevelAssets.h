#pragma once

#include <string_view>

#include "engine/core/Engine.h"

namespace content {

// What instantiating the level and environment assets builds (registered as prefab factories):
//
// - "StoryMode/Level" + index and "CheckPointMode/Level" + index: a level's world, under a root
//   object named "Level" that carries its LevelRoute. The file:
//       {"format": 1, "name": "Harbour Hop", "objects": [ ... ]}
// - "Environment/DesEnv", "Environment/GreenEnv", "Environment/CityEnv",
//   "Environment/SnowEnv": the dressing of an environment, under a root named after the asset
//   ("DesEnv", ...). The file: {"format": 1, "objects": [ ... ]}
//
// The objects are described in LevelObjects.h. A missing or malformed file is an AssetError that
// names the asset and the offending key; nothing of a tree that failed half-way stays behind.
void registerLevelAssets(engine::AssetStore& assets);

engine::GameObject& buildLevelAsset(engine::Engine& e, std::string_view path);
engine::GameObject& buildEnvironmentAsset(engine::Engine& e, std::string_view path);

}  // namespace content
