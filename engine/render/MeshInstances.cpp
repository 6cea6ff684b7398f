/*
 * Lists the batch's fields for the inspector and works out how many copies to draw at a distance.
 */
#include "engine/render/MeshInstances.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MeshInstances::inspect(Inspector<MeshInstances>& t) {
    t.field("mesh", &MeshInstances::mesh)
        .field("material", &MeshInstances::material)
        .field("farDistance", &MeshInstances::farDistance)
        .field("thinDistance", &MeshInstances::thinDistance)
        .field("drawDistance", &MeshInstances::drawDistance)
        .property("count", &MeshInstances::count);
}

int MeshInstances::countAt(float distance) const {
    const int n = count();
    if (n == 0) return 0;
    if (drawDistance > 0.0f && distance > drawDistance) return 0;
    if (thinDistance <= 0.0f || distance <= thinDistance) return n;
    // Without a draw distance, thinning ends at four times its start.
    const float end = drawDistance > thinDistance ? drawDistance : thinDistance * 4.0f;
    const float t = std::clamp((distance - thinDistance) / (end - thinDistance), 0.0f, 1.0f);
    // With 100 copies, thinning from 100 to 300, distance 200 gives t = 0.5, a share of 0.625 and
    // 63 copies.
    const float share = 1.0f - 0.75f * t;
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(n) * share)));
}

}  // namespace engine
