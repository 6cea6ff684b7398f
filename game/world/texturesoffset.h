#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A scrolling texture: every frame its material's main texture offset is (time x
// `scrollSpeed`, 0).
class texturesoffset : public engine::Script<texturesoffset> {
  public:
    static constexpr std::string_view typeName = "texturesoffset";
    static void inspect(engine::Inspector<texturesoffset>& t);

    float scrollSpeed = 0.5f;

    void update() override;
};

}  // namespace game
