#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A follow view of the chase rig: the camera trails `pivot` at `offset` (metres in the pivot's
// heading frame: x right, y up, z forward, with the pivot's bank left out and `pitchFollow`, 0 to
// 1, of its climb or dive kept), looks at a point `lookAhead` in front of the pivot, and eases
// towards that pose with the damping rates (per second, frame-rate independent), so that it lags
// a little behind turns and climbs and catches up. `rollFollow` (0 to 1) is how much of the
// plane's bank tilts the horizon. A view that is switched on, or whose pivot jumps further than
// `snapDistance` in a frame (a respawn), starts at its pose at once instead of sweeping in.
class ChaseCamera : public engine::Script<ChaseCamera> {
  public:
    static constexpr std::string_view typeName = "ChaseCamera";
    static void inspect(engine::Inspector<ChaseCamera>& t);

    engine::Handle<engine::GameObject> pivot;  // (scene) what the view trails
    glm::vec3 offset{0.0f, 3.5f, -13.0f};
    float lookAhead = 12.0f;
    float positionDamping = 5.0f;
    float rotationDamping = 7.0f;
    float rollFollow = 0.3f;
    float pitchFollow = 0.4f;
    float snapDistance = 50.0f;

    void onEnable() override;
    void lateUpdate() override;
    // Puts the camera at its pose behind the pivot at once.
    void snap();

  private:
    void move(float positionFraction, float rotationFraction);
    glm::vec3 lastPivot_{0.0f};
};

}  // namespace game
