#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The ad start-up scene's step: 2 seconds of game time after it starts it loads build
// position 2, the next scene of the start-up chain.
class Adsinitilizer : public engine::Script<Adsinitilizer> {
  public:
    static constexpr std::string_view typeName = "Adsinitilizer";
    static void inspect(engine::Inspector<Adsinitilizer>&) {}

    void start() override;

  private:
    engine::Routine Wait();
};

}  // namespace game
