#pragma once

#include "content/route/LevelRoute.h"
#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Flies the plane it sits on along the level's route with the autopilot, for demonstrations and
// tests. While it is enabled it takes the controls from the player's input adapters and flies
// the plane's AeroplaneAiControl at the next active route marker (`target`): the first ring from
// `next` on that is shown (a level's chain shows each ring once the one before it is passed, and
// takes passed rings away), else ring `next` itself. It steers the autopilot through a point of
// its own (child "AutopilotAim" of the plane, `aimDistance` ahead) that it turns, each physics
// step, towards the line through the aimed ring's opening (the ring's axis): by the plane's
// heading error to the axis and by its distance off it, so that the plane lines up with the ring
// well before it and goes through its middle, even a tight ring at speed; and above or below the
// axis as far again as the plane is off its height. When the plane crosses the aimed ring's
// plane it counts the ring as flown through (or, outside the ring, as missed) and aims at the
// next one; after the last ring, at the finish gate. Disabling it hands the controls back to
// the two-axis adapter. The route is the level's LevelRoute (the level created by LevelLoader,
// else the first one in the world) unless one is set.
class RouteFollower : public engine::Script<RouteFollower> {
  public:
    static constexpr std::string_view typeName = "RouteFollower";
    static void inspect(engine::Inspector<RouteFollower>& t);

    engine::Handle<LevelRoute> route;
    int next = 0;                 // the first ring not yet flown; the marker count means the finish
    int passed = 0;               // rings flown through
    int missed = 0;               // ring planes crossed outside the ring
    bool finished = false;        // the plane has been inside the finish gate
    float aimDistance = 250.0f;   // metres ahead of the plane that the aim point lies
    float crossTrackGain = 0.6f;  // how hard it turns towards the axis when off it
    float heightCorrection = 2.0f;  // how much the aim point exaggerates a height error
    engine::Handle<engine::GameObject> aimPoint;  // what the autopilot steers at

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
    // Puts the aim point where the plane should head to reach the aimed marker's axis.
    void steer(const engine::Transform& goal);
    int aimed_ = -1;
    float side_ = 0.0f;  // signed distance to the aimed ring's plane at the last step
    bool sideKnown_ = false;
};

}  // namespace content
