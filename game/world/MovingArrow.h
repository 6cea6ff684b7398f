#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A scrolling arrow: every frame its material's main texture offset is (-time x `scrollSpeed`,
// 0).
class MovingArrow : public engine::Script<MovingArrow> {
  public:
    static constexpr std::string_view typeName = "MovingArrow";
    static void inspect(engine::Inspector<MovingArrow>& t);

    float scrollSpeed = 0.7f;

    void update() override;
};

}  // namespace game
