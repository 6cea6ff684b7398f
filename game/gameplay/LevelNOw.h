#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// On a level grid of the level-selection screen: whenever its object is shown, and on its first
// frame, it has the screen put the free-unlock button back on the first locked level.
class LevelNOw : public engine::Script<LevelNOw> {
  public:
    static constexpr std::string_view typeName = "LevelNOw";

    void onEnable() override;
    void start() override;
};

}  // namespace game
