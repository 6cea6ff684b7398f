#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A positioned sound that plays while the player's plane is within `distanceThreshold` of its
// object (at the threshold itself it plays) and stops when the plane is farther away.
class threedsound : public engine::Script<threedsound> {
  public:
    static constexpr std::string_view typeName = "threedsound";
    static void inspect(engine::Inspector<threedsound>& t);

    static inline engine::Handle<threedsound> Instance;

    // Taken when it starts: the source on its own object and the object tagged "Player".
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::GameObject> targetObject;
    float distanceThreshold = 7.0f;

    void start() override;
    void update() override;
};

}  // namespace game
