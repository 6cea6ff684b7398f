#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// The approach to a military base: whatever enters it brings the base `milBase` to life.
class MillatryTrigger : public engine::Script<MillatryTrigger> {
  public:
    static constexpr std::string_view typeName = "MillatryTrigger";
    static void inspect(engine::Inspector<MillatryTrigger>& t);

    engine::Handle<engine::GameObject> milBase;  // (scene)

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
