#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// The finish volume of a level: whatever enters it completes the level. It stops the low-fuel
// alert (the level controller's `fuel` flag), tells the level controller, silences the
// environment's ambient sounds and hides `cmpltImg`.
class levelFinish : public engine::Script<levelFinish> {
  public:
    static constexpr std::string_view typeName = "levelFinish";
    static void inspect(engine::Inspector<levelFinish>& t);

    engine::Handle<engine::GameObject> cmpltImg;  // (scene)

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
