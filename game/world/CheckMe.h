#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// A link of a level's chain of route markers: when the plane's collector volume
// ("checkCollector") passes it, the next marker appears at once and the passed one goes 1 second
// of game time later, so the player always sees the marker ahead. Each pass starts its own wait.
class CheckMe : public engine::Script<CheckMe> {
  public:
    static constexpr std::string_view typeName = "CheckMe";
    static void inspect(engine::Inspector<CheckMe>& t);

    static constexpr double kHideSeconds = 1.0;

    engine::Handle<engine::GameObject> prevCheckpoint;  // (scene) the marker passed
    engine::Handle<engine::GameObject> nextCheckpoint;  // (scene) the marker ahead

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine hidePrevious();
};

}  // namespace game
