#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/world/LevelRoute.h"

namespace game {

// Flies the plane it sits on along the level's route with the autopilot: while it is enabled it
// takes the controls from the player's input adapters, aims the plane's AeroplaneAiControl at
// the next checkpoint ring and, when the plane crosses that ring's plane, at the one after, and
// at last at the finish gate. It counts the rings flown through and those missed (their plane
// crossed outside the ring). Disabling it hands the controls back to the two-axis adapter.
// The route is the level's LevelRoute (the level created by LevelLoader, else the first one in
// the world) unless one is set.
class RouteFollower : public engine::Script<RouteFollower> {
  public:
    static constexpr std::string_view typeName = "RouteFollower";
    static void inspect(engine::Inspector<RouteFollower>& t);

    engine::Handle<LevelRoute> route;
    int next = 0;           // the checkpoint aimed at; the checkpoint count means the finish
    int passed = 0;         // rings flown through
    int missed = 0;         // ring planes crossed outside the ring
    bool finished = false;  // the plane has been inside the finish gate

    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

    // The object aimed at now (a ring or the finish); empty without a route.
    engine::Handle<engine::GameObject> target() const;

  private:
    void aim();
    float side_ = 0.0f;  // signed distance to the aimed ring's plane at the last step
    bool sideKnown_ = false;
};

}  // namespace game
