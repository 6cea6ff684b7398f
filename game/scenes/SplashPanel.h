#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The splash's hand-over: when it starts it runs the routine "changeScene", which waits 2
// seconds of game time and loads build position 1 (the ad start-up scene).
class SplashPanel : public engine::Script<SplashPanel> {
  public:
    static constexpr std::string_view typeName = "SplashPanel";
    static void inspect(engine::Inspector<SplashPanel>& t);

    void start() override;
    engine::Routine changeScene();
};

}  // namespace game
