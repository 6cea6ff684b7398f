#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The route of a level, on the root of the level's object tree: its checkpoint rings in the
// order they are flown (each faces along the route: its +z axis points the way the plane flies
// through it) and the finish gate. It has no behaviour; route followers and tests read it.
class LevelRoute : public engine::Script<LevelRoute> {
  public:
    static constexpr std::string_view typeName = "LevelRoute";
    static void inspect(engine::Inspector<LevelRoute>& t);

    std::vector<engine::Handle<engine::GameObject>> checkpoints;
    std::vector<float> radii;  // the opening of each ring (metres from its centre)
    engine::Handle<engine::GameObject> finish;
    glm::vec3 finishSize{0.0f};  // the finish gate's width, height and depth

    int checkpointCount() const { return static_cast<int>(checkpoints.size()); }
};

}  // namespace game
