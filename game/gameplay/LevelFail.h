#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// On the failure panel: logs the failure events whenever the panel opens.
class LevelFail : public engine::Script<LevelFail> {
  public:
    static constexpr std::string_view typeName = "LevelFail";

    void onEnable() override;
};

}  // namespace game
