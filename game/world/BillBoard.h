#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Faces the viewer: every frame its world rotation is the main camera's.
class BillBoard : public engine::Script<BillBoard> {
  public:
    static constexpr std::string_view typeName = "BillBoard";
    static void inspect(engine::Inspector<BillBoard>& t);

    void update() override;
};

}  // namespace game
