#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Marks an object as one of a level's checkpoints. It has no behaviour.
class checkpoint : public engine::Script<checkpoint> {
  public:
    static constexpr std::string_view typeName = "checkpoint";
};

}  // namespace game
