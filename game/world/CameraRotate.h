#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// An orbit camera driven by drag input: "Mouse X" turns it about the target, "Mouse Y" pitches
// it (within yMinLimit..yMaxLimit degrees), "Mouse ScrollWheel" zooms between minDistance and
// maxDistance; holding the buttons "Mouse2", "LeftAlt" and "LeftControl" together zooms with
// "Mouse Y". It moves after every frame's updates, so it sees the target where it ended up.
// The per-frame factor 0.02 is fixed and does not follow the frame time.
class CameraRotate : public engine::Script<CameraRotate> {
  public:
    static constexpr std::string_view typeName = "CameraRotate";
    static void inspect(engine::Inspector<CameraRotate>& t);

    engine::Handle<engine::GameObject> targetObject;  // (scene) what it orbits
    glm::vec3 targetOffset{0.0f};
    float averageDistance = 5.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 200.0f;
    float ySpeed = 200.0f;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomSpeed = 40;
    float panSpeed = 0.3f;
    float zoomDampening = 5.0f;
    float rotateOnOff = 1.0f;

    // Working state.
    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat desiredRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
    float idleTimer = 0.0f;
    float idleSmooth = 0.0f;

    void start() override;
    void onEnable() override;
    void lateUpdate() override;

    // Takes the camera's pose as the starting orbit (creating a target "Cam Target" in front of
    // it when it has none).
    void Init();
};

}  // namespace game
