#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The camera of a cut-scene shot. Each time it is shown it flies its object through the points
// of `path` (world positions) in `duration` seconds of game time, on a smooth curve that passes
// through every point, easing in and out, and keeps looking at `lookAt` — or at the plane being
// flown when `lookAtPlane` is set and there is one. A path of one point is a static shot. Once
// the time is up it holds the last point. With `pathFromPlane` set the points are offsets in the
// frame of the plane being flown, as it was when the shot was shown (a shot of the plane wherever
// it is, such as at the finish).
class CutSceneCamera : public engine::Script<CutSceneCamera> {
  public:
    static constexpr std::string_view typeName = "CutSceneCamera";
    static void inspect(engine::Inspector<CutSceneCamera>& t);

    std::vector<glm::vec3> path;  // (scene)
    glm::vec3 lookAt{0.0f};       // (scene) what the shot looks at
    bool lookAtPlane = false;     // (scene) look at the plane being flown instead
    bool pathFromPlane = false;   // (scene) the points are offsets from the plane
    float duration = 1.0f;        // (scene) seconds from the first point to the last
    float elapsed = 0.0f;         // seconds since it was shown

    // The point of the curve through `points` at `t` (0 the first point, 1 the last; clamped),
    // point i lying at t = i / (n - 1). Needs at least one point.
    static glm::vec3 pointAt(const std::vector<glm::vec3>& points, float t);

    void onEnable() override;
    // After the frame's movement, so that it sees where the plane went.
    void lateUpdate() override;

  private:
    void place();
    glm::vec3 origin_{0.0f};
    glm::quat frame_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
