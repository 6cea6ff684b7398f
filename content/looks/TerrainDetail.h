#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"

namespace content {

// Draws the far ground coarser: each chunk of a terrain's surface has a detailed mesh, a
// middle one (a quarter of its faces) and a coarse one (a sixteenth), and every frame the
// chunks farther than `nearDistance` from the camera that draws the world show the middle one,
// those farther than `farDistance` the coarse one. All carry skirts along their borders, so a
// coarser chunk beside a finer one leaves no crack to see through. The ground the physics
// feels does not change.
class TerrainDetail : public engine::Script<TerrainDetail> {
  public:
    static constexpr std::string_view typeName = "TerrainDetail";
    static void inspect(engine::Inspector<TerrainDetail>& t);

    float nearDistance = 700.0f;  // metres from the camera to a chunk's edge
    float farDistance = 1800.0f;

    struct Chunk {
        engine::Handle<engine::MeshRenderer> renderer;
        engine::MeshRef detailed;
        engine::MeshRef middle;
        engine::MeshRef coarse;
        glm::vec2 lo{0.0f}, hi{0.0f};  // the chunk's rectangle in x, z (world)
    };
    std::vector<Chunk> chunks;

    // How many chunks show their detailed mesh now.
    int detailedChunks() const;

    void lateUpdate() override;
};

}  // namespace content
