#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Flowing texture coordinates: every frame the offsets grow by the frame time times their
// speeds, and become the material's main texture offset.
class AnimatedUVs : public engine::Script<AnimatedUVs> {
  public:
    static constexpr std::string_view typeName = "AnimatedUVs";
    static void inspect(engine::Inspector<AnimatedUVs>& t);

    float speedx = 0.0f;
    float speedY = 0.5f;
    float offsetx = 0.0f;
    float offsety = 0.0f;

    void update() override;
};

}  // namespace game
