/*
 * Trails a pivot from behind with damped position and rotation, ignoring its bank for placement
 * and following part of it for the horizon. Both the per-frame path and the snap go through move,
 * which takes the fraction of the way to go: smoothing values in normal frames, 1 for a jump.
 */
#include "game/world/ChaseCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/time/Time.h"
#include "game/flight/FlightMath.h"

namespace game {

using flightmath::lookRotation;

void ChaseCamera::inspect(engine::Inspector<ChaseCamera>& t) {
    t.field("pivot", &ChaseCamera::pivot)
        .field("offset", &ChaseCamera::offset)
        .field("lookAhead", &ChaseCamera::lookAhead)
        .field("positionDamping", &ChaseCamera::positionDamping)
        .field("rotationDamping", &ChaseCamera::rotationDamping)
        .field("rollFollow", &ChaseCamera::rollFollow)
        .field("pitchFollow", &ChaseCamera::pitchFollow)
        .field("snapDistance", &ChaseCamera::snapDistance)
        .op("snap", &ChaseCamera::snap);
}

void ChaseCamera::onEnable() {
    snap();
}

void ChaseCamera::lateUpdate() {
    const engine::GameObject* target = pivot.get();
    // lastPivot_ is refreshed by each move, so this measures the pivot's travel since the last
    // one. A teleport beyond snapDistance is cut to directly instead of being swept across.
    if (target && glm::length(target->transform().position() - lastPivot_) > snapDistance) {
        snap();
        return;
    }
    const float dt = engine::Time::deltaTime();
    move(flightmath::smoothingFraction(positionDamping, dt),
         flightmath::smoothingFraction(rotationDamping, dt));
}

void ChaseCamera::snap() {
    move(1.0f, 1.0f);
}

void ChaseCamera::move(float positionFraction, float rotationFraction) {
    const engine::GameObject* target = pivot.get();
    // With no pivot the camera holds its last pose.
    if (!target) return;
    const engine::Transform& p = target->transform();
    const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
    const glm::vec3 forward = p.forward();
    lastPivot_ = p.position();
    // The heading frame: the pivot's forward with its bank taken out and part of its pitch.
    glm::vec3 flat(forward.x, 0.0f, forward.z);
    flat = flightmath::normalizeSafe(flat);
    // For forward (0, 0.6, 0.8), flat is (0, 0, 1); a pitchFollow of 0.5 mixes them to (0, 0.3,
    // 0.9), half the climb before normalising.
    glm::vec3 headingForward = flightmath::normalizeSafe(glm::mix(flat, forward, pitchFollow));
    // In a vertical climb or dive flat has no direction, and a pitchFollow of 0 would leave none
    // at all.
    if (headingForward == glm::vec3(0.0f)) headingForward = forward;
    const glm::quat heading = lookRotation(headingForward, worldUp);
    const glm::vec3 wanted = p.position() + heading * offset;

    engine::Transform& self = transform();
    const glm::vec3 position = glm::mix(self.position(), wanted, positionFraction);
    self.setPosition(position);

    // Aims from the smoothed position, not the wanted one, so the look point is right for where
    // the camera really is. It lies along the true forward, pitch included.
    const glm::vec3 lookAt = p.position() + forward * lookAhead;
    glm::vec3 up = flightmath::normalizeSafe(glm::mix(worldUp, p.up(), rollFollow));
    if (up == glm::vec3(0.0f)) up = worldUp;  // flying upside down with half the bank followed
    const glm::quat aim = lookRotation(lookAt - position, up);
    self.setRotation(glm::slerp(self.rotation(), aim, rotationFraction));
}

}  // namespace game
