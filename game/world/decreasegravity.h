#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A small extra pull of gravity: every frame its object's rigid body gets a continuous force of
// one hundredth of the world's gravity.
class decreasegravity : public engine::Script<decreasegravity> {
  public:
    static constexpr std::string_view typeName = "decreasegravity";
    static void inspect(engine::Inspector<decreasegravity>& t);

    static constexpr float kShare = 0.01f;

    void update() override;
};

}  // namespace game
