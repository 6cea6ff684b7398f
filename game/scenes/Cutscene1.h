#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The intro sequence: 16.45 seconds of real time after it starts (paused or not) it loads build
// position 4, the gameplay scene.
class Cutscene1 : public engine::Script<Cutscene1> {
  public:
    static constexpr std::string_view typeName = "Cutscene1";
    static void inspect(engine::Inspector<Cutscene1>&) {}

    static constexpr double kSeconds = 16.45;

    void start() override;

  private:
    engine::Routine Wait();
};

}  // namespace game
