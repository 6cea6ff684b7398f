#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Readies the spoken objective of the level on its source, each time its object is enabled:
// entry `CurrentLevel` of `levelVocals` in mode 1, entry 16 in mode 2. It does not start
// playback.
class ObjectiveSounds : public engine::Script<ObjectiveSounds> {
  public:
    static constexpr std::string_view typeName = "ObjectiveSounds";
    static void inspect(engine::Inspector<ObjectiveSounds>& t);

    static constexpr int kRescueEntry = 16;

    // Set in the scene: entries 0 to 15 by mode-1 level index, entry 16 for every mode-2 level.
    engine::Handle<engine::AudioSource> objSource;
    std::vector<engine::ClipRef> levelVocals;

    void onEnable() override;
};

}  // namespace game
