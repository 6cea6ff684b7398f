#pragma once

#include "engine/core/Engine.h"
#include "game/world/CameraManager.h"

namespace content {

// The follow views of the gameplay scene: "CameraRig" (keeps to the flown plane) with its child
// "Pivot" (the camera manager's pivotPos, placed by the plane), the views "Cameras/Cam0" (a close
// chase; it also carries CameraClip), "Cam1" (a high, distant chase) and "Cam2" (low over the
// wing), each with its snow, rain and dust effects as children 0, 1 and 2 (inactive), and the
// "CameraManager" that switches them, and "CameraStop", which holds still: the level's end
// hangs the pivot under it (the level controller's `camPos` and `setCamParent`), so the views
// stop chasing the plane at the finish. Returns the camera manager; `mainCam` is "Cameras".
struct GameplayCameras {
    game::CameraManager& manager;
    engine::GameObject& mainCam;
    engine::GameObject& pivot;
    engine::GameObject& stop;
};
GameplayCameras buildGameplayCameras(engine::Engine& e);

}  // namespace content
