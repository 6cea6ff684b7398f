#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// On a turret's bullet: each time it reaches the plane's collector volume ("checkCollector") the
// plane loses 1.5 points of the level controller's `currentDamage`. The bullet flies on.
class BulletHitting : public engine::Script<BulletHitting> {
  public:
    static constexpr std::string_view typeName = "BulletHitting";
    static void inspect(engine::Inspector<BulletHitting>& t);

    static constexpr float kDamage = 1.5f;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
