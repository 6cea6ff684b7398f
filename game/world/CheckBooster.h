#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// A link of a level's chain of boost markers: as CheckMe, but the passed marker goes 2.5 seconds
// of game time after the plane's collector volume ("checkCollector") passed it.
class CheckBooster : public engine::Script<CheckBooster> {
  public:
    static constexpr std::string_view typeName = "CheckBooster";
    static void inspect(engine::Inspector<CheckBooster>& t);

    static constexpr double kHideSeconds = 2.5;

    engine::Handle<engine::GameObject> prevCheckpoint;  // (scene) the marker passed
    engine::Handle<engine::GameObject> nextCheckpoint;  // (scene) the marker ahead

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine hidePrevious();
};

}  // namespace game
