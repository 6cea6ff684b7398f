#include "game/audio/GameFPSCounter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/time/Time.h"

namespace game {

void GameFPSCounter::inspect(engine::Inspector<GameFPSCounter>& t) {
    t.field("fpsText", &GameFPSCounter::fpsText).field("deltaTime", &GameFPSCounter::deltaTime);
}

void GameFPSCounter::update() {
    // The frame's real length, so a paused game still shows how fast it draws.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
    if (!fpsText) return;
    // Formatted as a float so that a frame time of 0 reads "inf" instead of overflowing.
    fpsText->text = fmt::format("{:.0f} FPS", std::ceil(1.0f / deltaTime));
}

}  // namespace game
