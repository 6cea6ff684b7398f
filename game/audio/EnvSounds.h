#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The level environment's ambient sound objects, silenced together.
class EnvSounds : public engine::Script<EnvSounds> {
  public:
    static constexpr std::string_view typeName = "EnvSounds";
    static void inspect(engine::Inspector<EnvSounds>& t);

    static inline engine::Handle<EnvSounds> Instance;

    // Set in the scene.
    std::vector<engine::Handle<engine::GameObject>> envSound;

    void awake() override;
    // Deactivates every object of `envSound`.
    void DisableSounds();
};

}  // namespace game
