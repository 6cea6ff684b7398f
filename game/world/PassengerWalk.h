#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A passenger's walk, as its animator's states play it: while the animator's "walking" is set
// the passenger walks ahead (along its heading, level) at `walkSpeed`; otherwise it is on a
// ladder and climbs it at `climbSpeed`, up and ahead alike. The ladder volumes switch "walking"
// (detectLadder, turnandDetectLadder).
class PassengerWalk : public engine::Script<PassengerWalk> {
  public:
    static constexpr std::string_view typeName = "PassengerWalk";
    static void inspect(engine::Inspector<PassengerWalk>& t);

    float walkSpeed = 1.4f;   // metres per second
    float climbSpeed = 0.8f;  // metres per second, up and ahead each

    void update() override;
};

}  // namespace game
