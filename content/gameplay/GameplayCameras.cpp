/*
 * Builds the follow cameras: a rig that keeps to the plane and carries the pivot, the views, and
 * the manager that lists them. Every view chases the same pivot, so moving or reparenting that one
 * object redirects them all. The table of views sets both their number and their order in the
 * manager.
 */
#include "content/gameplay/GameplayCameras.h"

#include "content/gameplay/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/Components.h"
#include "game/world/CameraClip.h"
#include "game/world/ChaseCamera.h"
#include "game/world/PlaneFollower.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kFarClip = 6000.0f;

// Filled by position in the table below, so a new or moved field must be matched in each row. The
// offset runs right, up, forward: a z of -14 is behind.
struct View {
    const char* name;
    glm::vec3 offset;
    float lookAhead;
    float positionDamping;
    float rotationDamping;
    float rollFollow;
    float fieldOfView;
};

// Close chase, high distant chase, low over the right wing.
constexpr View kViews[] = {
    {"Cam0", {0.0f, 3.5f, -14.0f}, 14.0f, 5.0f, 7.0f, 0.3f, 60.0f},
    {"Cam1", {0.0f, 11.0f, -34.0f}, 25.0f, 3.0f, 5.0f, 0.15f, 55.0f},
    {"Cam2", {7.0f, 1.2f, -4.0f}, 30.0f, 9.0f, 10.0f, 0.6f, 70.0f},
};

void addWeather(engine::Engine& e, GameObject& camera) {
    // Children 0, 1 and 2: snow, rain, dust.
    addEffect(e, camera, "Snow", "snow", {1.0f, 1.0f, 1.0f, 0.9f}).boxSize = {60, 30, 60};
    addEffect(e, camera, "Rain", "rain", {0.7f, 0.75f, 0.85f, 0.6f}).boxSize = {60, 30, 60};
    addEffect(e, camera, "Dust", "dust", {0.85f, 0.7f, 0.45f, 0.5f}).boxSize = {60, 20, 60};
}

}  // namespace

GameplayCameras buildGameplayCameras(engine::Engine& e) {
    GameObject& rig = e.createObject("CameraRig");
    rig.addComponent<game::PlaneFollower>();
    GameObject& pivot = e.createObject("Pivot", &rig);

    GameObject& cameras = e.createObject("Cameras");
    GameObject& managerObject = e.createObject("CameraManager");
    auto& manager = managerObject.addComponent<game::CameraManager>();
    manager.pivotPos = pivot;

    for (const View& v : kViews) {
        GameObject& cam = e.createObject(v.name, &cameras);
        cam.setTag("MainCamera");
        // Weather goes on first, before any other child could take indices 0 to 2.
        addWeather(e, cam);
        auto& camera = cam.addComponent<engine::Camera>();
        camera.fieldOfView = v.fieldOfView;
        camera.farClipPlane = kFarClip;
        camera.nearClipPlane = 0.5f;
        auto& chase = cam.addComponent<game::ChaseCamera>();
        chase.pivot = pivot;
        chase.offset = v.offset;
        chase.lookAhead = v.lookAhead;
        chase.positionDamping = v.positionDamping;
        chase.rotationDamping = v.rotationDamping;
        chase.rollFollow = v.rollFollow;
        // The list is empty only on the first pass, so Cam0 alone gets the clip; this test must
        // stay ahead of the emplace_back.
        if (manager.Cam.empty()) cam.addComponent<game::CameraClip>().camera1 = camera;
        manager.Cam.emplace_back(cam);
    }
    GameObject& stop = e.createObject("CameraStop");
    return {manager, cameras, pivot, stop};
}

}  // namespace content
