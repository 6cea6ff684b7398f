#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Assets.h"

namespace engine {

// One copy of a mesh in a `MeshInstances` batch: where it stands in the batch object's space,
// its turn about the vertical (radians), its scale along its own axes and a shade that
// multiplies its colour (1 leaves it as it is).
struct MeshInstance {
    glm::vec3 position{0.0f};
    float turn = 0.0f;
    glm::vec3 scale{1.0f};
    float shade = 1.0f;
};

// The copies of a batch, shared like a mesh: the renderer uploads them once and again only
// when `version` changes.
struct InstanceList {
    std::string name;
    std::vector<MeshInstance> items;
    std::uint64_t version = 0;
};
using InstanceListRef = std::shared_ptr<InstanceList>;

// Draws many copies of one mesh with one material in a single draw call: forests, rocks,
// blocks of houses. The batch is culled as a whole (the sphere round all its copies), so a
// world keeps its scenery in batches of neighbouring copies.
//
// Far from the camera a batch may draw fewer and simpler copies: beyond `farDistance` (0:
// never) it draws `farMesh` when it has one, and beyond `thinDistance` (0: never) only a share
// of its copies that falls with the distance, down to a quarter at `drawDistance`; past
// `drawDistance` (0: no limit) it is not drawn at all. The copies are drawn in list order, so
// a list in random order thins evenly. Distances are from the camera to the batch's sphere.
// Decoration only: a batch has no colliders.
class MeshInstances : public Script<MeshInstances> {
  public:
    static constexpr std::string_view typeName = "MeshInstances";
    static void inspect(Inspector<MeshInstances>& t);

    MeshRef mesh;
    MeshRef farMesh;
    MaterialRef material;
    InstanceListRef instances;
    float farDistance = 0.0f;
    float thinDistance = 0.0f;
    float drawDistance = 0.0f;

    int count() const { return instances ? static_cast<int>(instances->items.size()) : 0; }
    // How many copies are drawn at `distance` from the camera (0 when none).
    int countAt(float distance) const;
};

}  // namespace engine
