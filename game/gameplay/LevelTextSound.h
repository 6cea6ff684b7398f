#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Enables the sound source on its object `soundTime` seconds of game time after it is enabled.
class LevelTextSound : public engine::Script<LevelTextSound> {
  public:
    static constexpr std::string_view typeName = "LevelTextSound";
    static void inspect(engine::Inspector<LevelTextSound>& t);

    float soundTime = 0.0f;  // (scene)

    void onEnable() override;

  private:
    engine::Routine PlayLater();
};

}  // namespace game
