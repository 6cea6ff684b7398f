/*
 * Turns the plane's control inputs into local rotations of its hinged parts. awake finds the
 * flight controller in a parent, start records the rest rotations, and update eases each part
 * towards its rest rotation combined with the result of deflection. start has to run before
 * update, because each target is built on the recorded rotation. The inputs are read after Move
 * has clamped and levelled them, so the parts also show automatic corrections.
 */
#include "game/flight/AeroplaneControlSurfaceAnimator.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

void AeroplaneControlSurfaceAnimator::inspect(
    engine::Inspector<AeroplaneControlSurfaceAnimator>& t) {
    using A = AeroplaneControlSurfaceAnimator;
    t.field("m_Smoothing", &A::m_Smoothing).property("surfaceCount", &A::surfaceCount);
}

glm::quat AeroplaneControlSurfaceAnimator::deflection(const ControlSurface& surface,
                                                      float rollInput, float pitchInput,
                                                      float yawInput) {
    using Type = ControlSurface::Type;
    const glm::vec3 x(1.0f, 0.0f, 0.0f), y(0.0f, 1.0f, 0.0f), z(0.0f, 0.0f, 1.0f);
    float degrees = 0.0f;
    glm::vec3 axis = x;
    switch (surface.type) {
        case Type::Aileron:
            degrees = surface.amount * rollInput;
            break;
        case Type::Elevator:
            degrees = -surface.amount * pitchInput;
            break;
        case Type::Rudder:
            degrees = surface.amount * yawInput;
            axis = y;
            break;
        // The two halves share yaw and oppose on pitch: with amount 20, yaw 0.5 and pitch 0.25
        // this one turns 5 degrees and the positive one 15.
        case Type::RuddervatorNegative:
            degrees = surface.amount * (yawInput - pitchInput);
            axis = z;
            break;
        case Type::RuddervatorPositive:
            degrees = surface.amount * (yawInput + pitchInput);
            axis = z;
            break;
    }
    return glm::angleAxis(glm::radians(degrees), axis);
}

void AeroplaneControlSurfaceAnimator::awake() {
    m_Plane = gameObject().getComponentInParent<AeroplaneController>();
}

void AeroplaneControlSurfaceAnimator::start() {
    for (ControlSurface& surface : m_ControlSurfaces)
        if (engine::GameObject* go = surface.transform.get())
            surface.originalLocalRotation = go->transform().localRotation();
}

void AeroplaneControlSurfaceAnimator::update() {
    const AeroplaneController* plane = m_Plane.get();
    if (!plane) return;
    // The clamp stops a long frame from overshooting: smoothing 5 gives 0.1 for a 0.02 s frame,
    // while 0.3 s would give 1.5 and is held at 1.
    const float step = std::clamp(m_Smoothing * engine::Time::deltaTime(), 0.0f, 1.0f);
    for (const ControlSurface& surface : m_ControlSurfaces) {
        engine::GameObject* go = surface.transform.get();
        if (!go) continue;
        const glm::quat target =
            surface.originalLocalRotation *
            deflection(surface, plane->RollInput(), plane->PitchInput(), plane->YawInput());
        engine::Transform& t = go->transform();
        t.setLocalRotation(glm::slerp(t.localRotation(), target, step));
    }
}

}  // namespace game
