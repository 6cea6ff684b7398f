#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A slower hand-over to the ad start-up scene: 7 seconds of game time after it starts it
// loads "Adsinitilizing".
class LoadLevel : public engine::Script<LoadLevel> {
  public:
    static constexpr std::string_view typeName = "LoadLevel";
    static void inspect(engine::Inspector<LoadLevel>&) {}

    void start() override;

  private:
    engine::Routine Wait();
};

}  // namespace game
