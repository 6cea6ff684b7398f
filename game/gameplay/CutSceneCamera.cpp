/*
 * Moves a camera along a smooth path for a cut-scene shot. onEnable restarts the clock and fixes
 * the frame of the path, then lateUpdate advances the clock. Both finish in place, which eases the
 * time, asks pointAt for a position and aims the camera.
 */
#include "game/gameplay/CutSceneCamera.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/time/Time.h"
#include "game/flight/AeroplaneController.h"

namespace game {

namespace {

// Catmull-Rom between p1 and p2, with the end points repeated at the ends of the path.
glm::vec3 catmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u) {
    // The curve is at p1 for u = 0 and at p2 for u = 1. Its slope at p1 is (p2 - p0) / 2, which
    // neighbouring segments share, so there is no kink at a point.
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

}  // namespace

void CutSceneCamera::inspect(engine::Inspector<CutSceneCamera>& t) {
    t.field("path", &CutSceneCamera::path)
        .field("lookAt", &CutSceneCamera::lookAt)
        .field("lookAtPlane", &CutSceneCamera::lookAtPlane)
        .field("pathFromPlane", &CutSceneCamera::pathFromPlane)
        .field("duration", &CutSceneCamera::duration)
        .field("elapsed", &CutSceneCamera::elapsed);
}

glm::vec3 CutSceneCamera::pointAt(const std::vector<glm::vec3>& points, float t) {
    const std::size_t n = points.size();
    // A single point has no segment, and n - 2 below would wrap.
    if (n == 1) return points.front();
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n - 1);
    // The cap keeps i + 1 in range at the end: with 4 points, t = 1 gives along = 3, i = 2 and u =
    // 1, which is the last point.
    const std::size_t i = std::min(static_cast<std::size_t>(along), n - 2);
    const float u = along - static_cast<float>(i);
    const glm::vec3& p1 = points[i];
    const glm::vec3& p2 = points[i + 1];
    const glm::vec3& p0 = i > 0 ? points[i - 1] : p1;
    const glm::vec3& p3 = i + 2 < n ? points[i + 2] : p2;
    return catmullRom(p0, p1, p2, p3, u);
}

void CutSceneCamera::onEnable() {
    elapsed = 0.0f;
    origin_ = glm::vec3(0.0f);
    // Zero origin and identity rotation leave the points as world positions, also when
    // pathFromPlane is set but no plane exists.
    frame_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (pathFromPlane)
        if (const AeroplaneController* plane = AeroplaneController::instance.get()) {
            origin_ = plane->transform().position();
            frame_ = plane->transform().rotation();
        }
    // Places the camera at once, so the shot does not begin from where the last one ended.
    place();
}

void CutSceneCamera::lateUpdate() {
    elapsed += engine::Time::deltaTime();
    place();
}

void CutSceneCamera::place() {
    if (path.empty()) return;
    // A duration of zero or less goes straight to the last point instead of dividing by it.
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    // Eased, so the camera starts and stops gently.
    const float eased = glm::smoothstep(0.0f, 1.0f, std::clamp(t, 0.0f, 1.0f));
    engine::Transform& camera = transform();
    camera.setPosition(origin_ + frame_ * pointAt(path, eased));
    glm::vec3 target = lookAt;
    if (lookAtPlane)
        if (const AeroplaneController* plane = AeroplaneController::instance.get())
            target = plane->transform().position();
    // A target at the camera's own position gives no direction to look in, so the rotation is
    // kept.
    if (glm::length(target - camera.position()) > 1e-3f) camera.lookAt(target);
}

}  // namespace game
