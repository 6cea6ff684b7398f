#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// The autopilot: flies its plane towards `m_Target` through the same Move call as the player's
// adapters. The aim point wanders sideways with two-dimensional Perlin noise (seeded per
// autopilot when it is created). It only pitches until the plane has climbed above
// `m_TakeoffHeight`; then it also yaws and banks into the turn. Its throttle input is 0.5 and it
// never uses the air brakes. Without a target it sends all-zero inputs.
class AeroplaneAiControl : public engine::Script<AeroplaneAiControl> {
  public:
    static constexpr std::string_view typeName = "AeroplaneAiControl";
    static void inspect(engine::Inspector<AeroplaneAiControl>& t);

    float m_RollSensitivity = 0.2f;     // roll input per radian of bank error
    float m_PitchSensitivity = 0.5f;    // pitch input per radian of pitch error
    float m_LateralWanderDistance = 5;  // largest sideways offset of the aim point
    float m_LateralWanderSpeed = 0.11f;
    float m_MaxClimbAngle = 45.0f;  // degrees
    float m_MaxRollAngle = 45.0f;   // degrees
    float m_SpeedEffect = 0.01f;    // gain added per unit of forward speed
    float m_TakeoffHeight = 20.0f;
    engine::Handle<engine::GameObject> m_Target;
    float m_RandomPerlin = 0.0f;  // in [0, 100), drawn when created
    bool m_TakenOff = false;

    void awake() override;
    void fixedUpdate() override;

    void SetTarget(engine::Handle<engine::GameObject> target) { m_Target = target; }
    // Forgets the take-off, so that the next flight only pitches until it has climbed again.
    void Reset() { m_TakenOff = false; }

  private:
    engine::Handle<AeroplaneController> m_AeroplaneController;
};

}  // namespace game
