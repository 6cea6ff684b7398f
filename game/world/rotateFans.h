#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Fan blades: every physics step they turn 20 degrees about their own z axis.
class rotateFans : public engine::Script<rotateFans> {
  public:
    static constexpr std::string_view typeName = "rotateFans";
    static void inspect(engine::Inspector<rotateFans>& t);

    static constexpr float kDegreesPerStep = 20.0f;

    void fixedUpdate() override;
};

}  // namespace game
