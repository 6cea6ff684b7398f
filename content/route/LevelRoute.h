#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// The route of a level, on the root of the level's object tree, for route followers and tests.
// It has no behaviour.
//
// - `markers`: the rings the route flies through, in the order the level's file lists them
//   (checkpoint rings and boost rings); each faces along the route, its +z axis pointing the
//   way the plane flies through it. `radii` holds each ring's opening (metres from its centre).
// - `checkpoints`: the checkpoint rings among them, which the level counts.
// - `finish`: the finish gate, `finishSize` its width, height and depth.
class LevelRoute : public engine::Script<LevelRoute> {
  public:
    static constexpr std::string_view typeName = "LevelRoute";
    static void inspect(engine::Inspector<LevelRoute>& t);

    std::vector<engine::Handle<engine::GameObject>> markers;
    std::vector<float> radii;
    std::vector<engine::Handle<engine::GameObject>> checkpoints;
    engine::Handle<engine::GameObject> finish;
    glm::vec3 finishSize{0.0f};

    int markerCount() const { return static_cast<int>(markers.size()); }
    int checkpointCount() const { return static_cast<int>(checkpoints.size()); }
};

}  // namespace content
