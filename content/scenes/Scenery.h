#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

// The world the intro clips and the menu's backdrop are filmed over: a level's ground, runway and
// rings (`level`, such as "StoryMode/Level0", as the object "Level", returned) under a sky of
// `sky`, lit by the sun ("Sun"). Environments go on it with `addEnvironment`.
engine::GameObject& buildScenery(engine::Engine& e, std::string_view level, glm::vec4 sky);
// Instantiates an environment's dressing ("Environment/GreenEnv", ...) over the scenery,
// active; returns its root.
engine::GameObject& addEnvironment(engine::Engine& e, std::string_view path);

// A film camera "name" that flies `path` (world points) in `seconds` of game time each time it
// is shown, looking at `lookAt`; inactive until shown.
engine::GameObject& filmCamera(engine::Engine& e, engine::GameObject* parent,
                               const std::string& name, std::vector<glm::vec3> path,
                               glm::vec3 lookAt, float seconds);

}  // namespace content
