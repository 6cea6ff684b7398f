#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Traffic: every frame the car moves `speed` world units along world z.
class CarsMoveMent : public engine::Script<CarsMoveMent> {
  public:
    static constexpr std::string_view typeName = "CarsMoveMent";
    static void inspect(engine::Inspector<CarsMoveMent>& t);

    float speed = 0.0f;  // (scene) world units per frame

    void update() override;
};

}  // namespace game
