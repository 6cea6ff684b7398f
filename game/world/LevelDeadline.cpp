/*
 * Runs a countdown in two halves. Physics steps add to the elapsed time, refresh the text and
 * badge, and fail the level on reaching the limit; frame updates only scale the read-out in or
 * out. The split lets the read-out react even when time stands still.
 */
#include "game/world/LevelDeadline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "game/gameplay/gameManager.h"
#include "game/world/FlightUnderway.h"

namespace game {

void LevelDeadline::inspect(engine::Inspector<LevelDeadline>& t) {
    t.field("seconds", &LevelDeadline::seconds)
        .field("hurrySeconds", &LevelDeadline::hurrySeconds)
        .field("finishGate", &LevelDeadline::finishGate)
        .field("remainingText", &LevelDeadline::remainingText)
        .field("hurryBadge", &LevelDeadline::hurryBadge)
        .field("readout", &LevelDeadline::readout)
        .field("elapsed", &LevelDeadline::elapsed)
        .field("expired", &LevelDeadline::expired)
        .property("remaining", &LevelDeadline::remaining);
}

float LevelDeadline::remaining() const {
    return std::max(seconds - elapsed, 0.0f);
}

std::string LevelDeadline::clockText(float value) {
    // 82.3 rounds up to 83 and prints 1:23; 0.2 still prints 0:01, so 0:00 means nothing is left.
    const int whole = static_cast<int>(std::ceil(std::max(value, 0.0f)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void LevelDeadline::start() {
    // Fills in the full time before the plane starts rolling.
    show();
}

void LevelDeadline::fixedUpdate() {
    if (expired || !flightUnderway(finishGate)) return;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= seconds) {
        // Set before show(), which picks its text by this flag, and before the failure call; later
        // steps then stop at the guard above.
        expired = true;
        show();
        gameManager::instance->levelFailed();
        return;
    }
    show();
}

void LevelDeadline::update() {
    engine::GameObject* panel = readout.get();
    if (!panel) return;
    const gameManager* level = gameManager::instance.get();
    const bool shown = engine::Time::timeScale() > 0.0f && !(level && level->showingCutScene);
    // Scaled away rather than hidden, so that its blinking sign keeps its rhythm.
    panel->transform().setLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void LevelDeadline::show() {
    if (engine::Text* text = remainingText.get())
        text->text = expired ? "TIME UP" : "TIME LEFT " + clockText(remaining());
    if (engine::GameObject* badge = hurryBadge.get())
        badge->setActive(!expired && remaining() <= hurrySeconds);
}

}  // namespace game
