#pragma once

#include "content/route/LevelRoute.h"
#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Flies the plane it sits on along the level's route with the autopilot, for demonstrations and
// tests. While it is enabled it takes the controls from the player's input adapters and aims
// the plane's AeroplaneAiControl at the next active route marker: the first ring from `next` on
// that is shown (a level's chain shows each ring once the one before it is passed, and takes
// passed rings away), else at ring `next` itself. When the plane crosses the aimed ring's plane
// it counts the ring as flown through (or, outside the ring, as missed) and aims at the next
// one; after the last ring, at the finish gate. Disabling it hands the controls back to the
// two-axis adapter. The route is the level's LevelRoute (the level created by LevelLoader, else
// the first one in the world) unless one is set.
class RouteFollower : public engine::Script<RouteFollower> {
  public:
    static constexpr std::string_view typeName = "RouteFollower";
    static void inspect(engine::Inspector<RouteFollower>& t);

    engine::Handle<LevelRoute> route;
    int next = 0;           // the first ring not yet flown; the marker count means the finish
    int passed = 0;         // rings flown through
    int missed = 0;         // ring planes crossed outside the ring
    bool finished = false;  // the plane has been inside the finish gate

    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

    // The object aimed at now (a ring or the finish); empty without a route.
    engine::Handle<engine::GameObject> target() const;

  private:
    // The index of the ring aimed at: the first shown one from `next` on, else `next`; the
    // marker count for the finish.
    int aimedIndex() const;
    void aim(int index);
    int aimed_ = -1;
    float side_ = 0.0f;  // signed distance to the aimed ring's plane at the last step
    bool sideKnown_ = false;
};

}  // namespace content
