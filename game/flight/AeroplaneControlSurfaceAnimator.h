#pragma once

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// Moves the plane's control surfaces with the flight model's inputs. When it starts every
// surface remembers its local rotation; every frame each one turns smoothly (spherical
// interpolation by `m_Smoothing` times the frame time) towards that rotation deflected by its
// `amount` of degrees times its input: ailerons with the roll input and elevators against the
// pitch input about their x axis, rudders with the yaw input about y, and the two halves of a
// V tail with yaw less pitch (negative) or yaw plus pitch (positive) about z. An aileron on the
// left wing has a negative amount, so the two sides move opposite ways.
class AeroplaneControlSurfaceAnimator : public engine::Script<AeroplaneControlSurfaceAnimator> {
  public:
    static constexpr std::string_view typeName = "AeroplaneControlSurfaceAnimator";
    static void inspect(engine::Inspector<AeroplaneControlSurfaceAnimator>& t);

    struct ControlSurface {
        enum class Type {
            Aileron = 0,
            Elevator = 1,
            Rudder = 2,
            RuddervatorNegative = 3,
            RuddervatorPositive = 4
        };
        engine::Handle<engine::GameObject>
            transform;              // (scene) the surface, turning about its hinge
        float amount = 0.0f;        // (scene) degrees at a full input
        Type type = Type::Aileron;  // (scene)
        glm::quat originalLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    float m_Smoothing = 5.0f;
    std::vector<ControlSurface> m_ControlSurfaces;  // (scene)

    // The rotation that a surface's inputs ask for, relative to its original rotation.
    static glm::quat deflection(const ControlSurface& surface, float rollInput, float pitchInput,
                                float yawInput);
    int surfaceCount() const { return static_cast<int>(m_ControlSurfaces.size()); }

    void awake() override;
    void start() override;
    void update() override;

  private:
    engine::Handle<AeroplaneController> m_Plane;
};

}  // namespace game
