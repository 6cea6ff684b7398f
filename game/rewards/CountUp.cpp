/*
 * Animates a prize amount as a routine that redraws the text each frame, with the value worked out
 * by a separate pure function.
 */
#include "game/rewards/CountUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "game/audio/soundManager.h"

namespace game {

namespace {

void coinCountSound(bool on) {
    if (soundManager* sounds = soundManager::instance.get())
        if (engine::GameObject* go = sounds->coinCount.get()) go->setActive(on);
}

}  // namespace

int countValue(int target, float elapsed, float duration) {
    // A duration of zero or less counts as finished, which also avoids dividing by zero. For a
    // target of 500, 0.5 of 2 seconds gives a share of 0.25 and shows 125.
    const double share = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(target) * share));
}

engine::Routine countUp(engine::Handle<engine::Text> text, int target, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        coinCountSound(true);
        if (text) text->text = std::to_string(countValue(target, elapsed, duration)) + " $";
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::wait::nextFrame();
    }
    coinCountSound(false);
    // The loop ends without drawing the full share, so the target is written here.
    if (text) text->text = std::to_string(target) + " $";
}

}  // namespace game
