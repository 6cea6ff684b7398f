#pragma once

#include <glm/vec2.hpp>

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

    bool covers(glm::vec2 worldXZ) const;
};

}  // namespace content
