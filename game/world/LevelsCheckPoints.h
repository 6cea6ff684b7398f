#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Marks the object that holds a level's checkpoints. It has no behaviour.
class LevelsCheckPoints : public engine::Script<LevelsCheckPoints> {
  public:
    static constexpr std::string_view typeName = "LevelsCheckPoints";
};

}  // namespace game
