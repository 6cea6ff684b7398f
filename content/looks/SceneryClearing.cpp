#include "content/looks/SceneryClearing.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace content {

void SceneryClearing::inspect(engine::Inspector<SceneryClearing>& t) {
    t.field("halfSize", &SceneryClearing::halfSize);
}

bool SceneryClearing::covers(glm::vec2 worldXZ) const {
    // The scenery asks every clearing about every spot it might dress, and clearings stand still:
    // their place is worked out once, and spots beyond their reach are turned away at once.
    if (!placed_) {
        origin_ = transform().position();
        inverse_ = glm::inverse(transform().rotation());
        reach_ = glm::length(halfSize);
        placed_ = true;
    }
    const glm::vec2 offset(worldXZ.x - origin_.x, worldXZ.y - origin_.z);
    if (std::abs(offset.x) > reach_ || std::abs(offset.y) > reach_) return false;
    const glm::vec3 d = inverse_ * glm::vec3(offset.x, 0.0f, offset.y);
    return std::abs(d.x) <= halfSize.x && std::abs(d.z) <= halfSize.y;
}

}  // namespace content
