#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// The trigger of a storm: when the plane's collector volume ("checkCollector") enters, this
// object goes and the storm `strom` appears.
class StromActivator : public engine::Script<StromActivator> {
  public:
    static constexpr std::string_view typeName = "StromActivator";
    static void inspect(engine::Inspector<StromActivator>& t);

    engine::Handle<engine::GameObject> strom;  // (scene)

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
