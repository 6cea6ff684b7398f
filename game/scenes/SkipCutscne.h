#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Marks an intro's skip button; it has no behaviour of its own.
class SkipCutscne : public engine::Script<SkipCutscne> {
  public:
    static constexpr std::string_view typeName = "SkipCutscne";
    static void inspect(engine::Inspector<SkipCutscne>&) {}
};

}  // namespace game
