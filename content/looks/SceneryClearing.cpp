/*
 * Tests whether a world point lies on a rectangle that turns with its object, and registers the
 * rectangle's size with the inspector.
 */
#include "content/looks/SceneryClearing.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace content {

void SceneryClearing::inspect(engine::Inspector<SceneryClearing>& t) {
    t.field("halfSize", &SceneryClearing::halfSize);
}

bool SceneryClearing::covers(glm::vec2 worldXZ) const {
    const glm::vec3 origin = transform().position();
    // Position and rotation count here; scale does not.
    const glm::vec3 d = glm::inverse(transform().rotation()) *
                        glm::vec3(worldXZ.x - origin.x, 0.0f, worldXZ.y - origin.z);
    return std::abs(d.x) <= halfSize.x && std::abs(d.z) <= halfSize.y;
}

}  // namespace content
