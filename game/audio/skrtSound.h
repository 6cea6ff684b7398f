#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The landing scene's tyre sound: picks one of two clips by whether the level controller
// (gameManager's instance, when there is one) allows the cut-scene burn, and enables the source
// on its own object.
class skrtSound : public engine::Script<skrtSound> {
  public:
    static constexpr std::string_view typeName = "skrtSound";
    static void inspect(engine::Inspector<skrtSound>& t);

    // Set in the scene: entry 0 without the burn, entry 1 with it.
    std::vector<engine::ClipRef> LandingSceneSounds;

    void start() override;
    // Writes "1" to the log at error level.
    void playSkrt();
    // Does nothing.
    void disableSkrt();
};

}  // namespace game
