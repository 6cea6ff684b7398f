/*
 * Keeps at most one shot active: enabling hides them all and restarts the count, then each update
 * reads the clock and swaps objects only when the wanted shot changes.
 */
#include "content/scenes/ClipTimeline.h"

#include "engine/time/Time.h"

namespace content {

void ClipTimeline::inspect(engine::Inspector<ClipTimeline>& t) {
    t.field("cues", &ClipTimeline::cues)
        .field("player", &ClipTimeline::player)
        .property("shot", &ClipTimeline::shot);
}

void ClipTimeline::onEnable() {
    elapsed_ = 0.0f;
    shot_ = -1;
    for (const auto& shot : shots)
        if (engine::GameObject* go = shot.get()) go->setActive(false);
    cut();
}

float ClipTimeline::clock() const {
    if (const engine::VideoPlayer* video = player.get()) return video->time();
    return elapsed_;
}

void ClipTimeline::update() {
    // Unscaled time keeps the cuts running while game time is slowed or stopped.
    if (!player) elapsed_ += engine::Time::unscaledDeltaTime();
    cut();
}

void ClipTimeline::cut() {
    const float t = clock();
    int wanted = -1;
    // The last cue reached wins: cues 0, 4 and 8 at t = 5 give shot 1. Entries without a partner
    // in the other list are ignored.
    for (std::size_t i = 0; i < cues.size() && i < shots.size(); ++i)
        if (t >= cues[i]) wanted = static_cast<int>(i);
    if (wanted == shot_) return;
    if (shot_ >= 0)
        if (engine::GameObject* go = shots[static_cast<std::size_t>(shot_)].get())
            go->setActive(false);
    shot_ = wanted;
    if (shot_ >= 0)
        if (engine::GameObject* go = shots[static_cast<std::size_t>(shot_)].get())
            go->setActive(true);
}

}  // namespace content
