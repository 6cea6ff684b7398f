#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// The storm itself: whatever enters it makes the storm latch onto the plane being flown (the
// level controller's `planePlayers` at the saved `finalPlayer`), so that it travels with it; the
// plane's collector volume ("checkCollector") also switches the storm's own box collider off.
// Every frame the storm's world rotation is 180 degrees about y with no tilt, whatever the plane
// does.
class Stromshaker : public engine::Script<Stromshaker> {
  public:
    static constexpr std::string_view typeName = "Stromshaker";
    static void inspect(engine::Inspector<Stromshaker>& t);

    void onTriggerEnter(engine::Collider& other) override;
    void update() override;
};

}  // namespace game
