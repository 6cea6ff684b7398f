#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Ground the world's scenery keeps off (a runway and its airport, a building's footprint): a
// rectangle of `halfSize` (x, z) round its object, in the object's own frame. Looks add it
// where they stand; the scenery reads it.
class SceneryClearing : public engine::Script<SceneryClearing> {
  public:
    static constexpr std::string_view typeName = "SceneryClearing";
    static void inspect(engine::Inspector<SceneryClearing>& t);

    glm::vec2 halfSize{0.0f};

    // Whether the spot lies in the rectangle, as the clearing stood when first asked.
    bool covers(glm::vec2 worldXZ) const;

  private:
    mutable bool placed_ = false;
    mutable glm::vec3 origin_{0.0f};
    mutable glm::quat inverse_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable float reach_ = 0.0f;
};

}  // namespace content
