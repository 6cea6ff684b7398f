#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/render/Components.h"

namespace game {

// On a walking passenger: a volume tagged "Ladder" stops the walk (the animator's "walking"
// goes false while the passenger is on the ladder, true again when it leaves it), and one tagged
// "ladderend" takes the passenger away (it boards).
class detectLadder : public engine::Script<detectLadder> {
  public:
    static constexpr std::string_view typeName = "detectLadder";
    static void inspect(engine::Inspector<detectLadder>& t);

    engine::Handle<engine::Animator> anim;  // the object's animator, taken when it starts

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
