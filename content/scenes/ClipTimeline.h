#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"

namespace content {

// A rendered clip's cutting: shot i (an object holding its camera and its titles) is shown from
// `cues[i]` seconds until the next cue, the last until the clip ends. The clock is the video
// player `player` when there is one (a clip of known length), else the real time since the
// timeline was enabled. Headless, it is the same state with the same clock.
class ClipTimeline : public engine::Script<ClipTimeline> {
  public:
    static constexpr std::string_view typeName = "ClipTimeline";
    static void inspect(engine::Inspector<ClipTimeline>& t);

    std::vector<float> cues;                                // (scene) seconds, rising
    std::vector<engine::Handle<engine::GameObject>> shots;  // (scene)
    engine::Handle<engine::VideoPlayer> player;             // (scene) optional

    void onEnable() override;
    void update() override;
    // The shot on screen (0-based), or -1 before the first cue.
    int shot() const { return shot_; }

  private:
    float clock() const;
    void cut();
    float elapsed_ = 0.0f;
    int shot_ = -1;
};

}  // namespace content
