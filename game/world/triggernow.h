#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// Takes two tutorial triggers away once the plane (an object tagged "Player", or a collider of
// the rigid body of one) has entered it.
class triggernow : public engine::Script<triggernow> {
  public:
    static constexpr std::string_view typeName = "triggernow";
    static void inspect(engine::Inspector<triggernow>& t);

    engine::Handle<engine::GameObject> tutTrigger;   // (scene)
    engine::Handle<engine::GameObject> tutTrigger1;  // (scene)

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
