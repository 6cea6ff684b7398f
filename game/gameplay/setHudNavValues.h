#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A marker on the HUD's navigation strip; it has no fields and no behaviour.
class setHudNavValues : public engine::Script<setHudNavValues> {
  public:
    static constexpr std::string_view typeName = "setHudNavValues";
};

}  // namespace game
