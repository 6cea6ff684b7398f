/*
 * Each late update gives every terrain chunk one of up to three meshes, chosen by how far the
 * camera is from it on the ground plane.
 */
#include "content/looks/TerrainDetail.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace content {

void TerrainDetail::inspect(engine::Inspector<TerrainDetail>& t) {
    t.field("nearDistance", &TerrainDetail::nearDistance)
        .field("farDistance", &TerrainDetail::farDistance)
        .property("detailedChunks", &TerrainDetail::detailedChunks);
}

int TerrainDetail::detailedChunks() const {
    int n = 0;
    for (const Chunk& c : chunks)
        if (c.renderer && c.renderer->mesh == c.detailed) ++n;
    return n;
}

void TerrainDetail::lateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec2 at(eye.x, eye.z);
    for (Chunk& c : chunks) {
        engine::MeshRenderer* r = c.renderer.get();
        if (!r) continue;
        // Clamping the eye to the rectangle finds its nearest point, so the distance is 0 anywhere
        // above the chunk.
        const float d = glm::length(at - glm::clamp(at, c.lo, c.hi));
        // Without a middle mesh a chunk drops straight to the coarse one.
        r->mesh = d <= nearDistance              ? c.detailed
                  : d <= farDistance && c.middle ? c.middle
                                                 : c.coarse;
    }
}

}  // namespace content
