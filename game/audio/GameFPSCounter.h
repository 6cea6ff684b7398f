#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// An on-screen frame counter: a smoothed frame time, shown as frames per second.
class GameFPSCounter : public engine::Script<GameFPSCounter> {
  public:
    static constexpr std::string_view typeName = "GameFPSCounter";
    static void inspect(engine::Inspector<GameFPSCounter>& t);

    static constexpr float kSmoothing = 0.1f;

    engine::Handle<engine::Text> fpsText;  // set in the scene
    // Starts from 0, so the first readings are large and settle within tens of frames.
    float deltaTime = 0.0f;

    void update() override;
};

}  // namespace game
