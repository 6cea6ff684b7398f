#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Keeps its object on the flown plane's pose every frame (after the physics steps), so that its
// children ride along: the camera manager's `pivotPos` is such a child, at the offset the plane
// chooses. It follows `target` when one is set, otherwise the plane of AeroplaneController's
// `instance`; with neither it stays where it is.
class PlaneFollower : public engine::Script<PlaneFollower> {
  public:
    static constexpr std::string_view typeName = "PlaneFollower";
    static void inspect(engine::Inspector<PlaneFollower>& t);

    engine::Handle<engine::GameObject> target;  // (scene) optional

    void update() override;
    // Moves onto the target at once.
    void follow();
};

}  // namespace game
