#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/render/Components.h"

namespace game {

// A walking passenger that also turns: as detectLadder ("Ladder" stops the walk while the
// passenger is on it, "ladderend" takes the passenger away), and a volume tagged "turnPoint"
// turns it to a world heading of 90 degrees about the vertical, keeping its tilt about the other
// two axes.
class turnandDetectLadder : public engine::Script<turnandDetectLadder> {
  public:
    static constexpr std::string_view typeName = "turnandDetectLadder";
    static void inspect(engine::Inspector<turnandDetectLadder>& t);

    engine::Handle<engine::Animator> anim;  // the object's animator, taken when it starts

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    // Ends the turning animation (the animator's "rightTurn"); bound to an animation event.
    void disableTurn();
};

}  // namespace game
