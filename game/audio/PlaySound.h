#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/routines/Routine.h"

namespace game {

// Keeps the object tagged "Player" as its target, 5 seconds of game time after it starts.
// Nothing else uses the target or the source.
class PlaySound : public engine::Script<PlaySound> {
  public:
    static constexpr std::string_view typeName = "PlaySound";
    static void inspect(engine::Inspector<PlaySound>& t);

    static constexpr float kFindDelaySeconds = 5.0f;

    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::GameObject> targetObject;
    float distanceThreshold = 5.0f;

    void start() override;
    engine::Routine findPlayer();
};

}  // namespace game
