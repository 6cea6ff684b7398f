/*
 * Orbits a camera around a target with eased rotation and zoom. Init sets the starting distance
 * and angles and makes sure there is a target; lateUpdate then turns input into a desired angle
 * and distance, moves the actual ones part of the way, and derives the position from both.
 * Rotation has to be settled before position, because the camera is placed backwards along its own
 * view direction.
 */
#include "game/world/CameraRotate.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "game/flight/FlightMath.h"

namespace game {

namespace {

constexpr float kStep = 0.02f;  // the fixed per-frame factor of every movement

// Takes off at most one full turn before limiting. With limits -80 and 80, 370 becomes 10 and
// stays, while 100 is cut to 80.
float clampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return glm::clamp(angle, min, max);
}

// The normalised linear blend of two rotations, along the shorter way.
glm::quat blend(const glm::quat& from, glm::quat to, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way round, so one end is flipped.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void CameraRotate::inspect(engine::Inspector<CameraRotate>& t) {
    t.field("targetObject", &CameraRotate::targetObject)
        .field("targetOffset", &CameraRotate::targetOffset)
        .field("averageDistance", &CameraRotate::averageDistance)
        .field("maxDistance", &CameraRotate::maxDistance)
        .field("minDistance", &CameraRotate::minDistance)
        .field("xSpeed", &CameraRotate::xSpeed)
        .field("ySpeed", &CameraRotate::ySpeed)
        .field("yMinLimit", &CameraRotate::yMinLimit)
        .field("yMaxLimit", &CameraRotate::yMaxLimit)
        .field("zoomSpeed", &CameraRotate::zoomSpeed)
        .field("panSpeed", &CameraRotate::panSpeed)
        .field("zoomDampening", &CameraRotate::zoomDampening)
        .field("rotateOnOff", &CameraRotate::rotateOnOff)
        .field("xDeg", &CameraRotate::xDeg)
        .field("yDeg", &CameraRotate::yDeg)
        .field("currentDistance", &CameraRotate::currentDistance)
        .field("desiredDistance", &CameraRotate::desiredDistance)
        .field("position", &CameraRotate::position)
        .op("Init", &CameraRotate::Init);
}

void CameraRotate::start() {
    Init();
}

void CameraRotate::onEnable() {
    Init();
}

// Runs on each enabling as well as at start, so switching the camera back on returns the zoom to
// averageDistance.
void CameraRotate::Init() {
    engine::Transform& self = transform();
    if (!targetObject) {
        engine::GameObject& target = engine().createObject("Cam Target");
        // Placed averageDistance straight ahead, so with a zero targetOffset the placement at the
        // end of Init leaves the camera where it was.
        target.transform().setPosition(self.position() + self.forward() * averageDistance);
        targetObject = target;
    }
    currentDistance = averageDistance;
    desiredDistance = averageDistance;
    position = self.position();
    rotation = self.rotation();
    currentRotation = rotation;
    desiredRotation = rotation;
    xDeg = flightmath::angleDegrees(glm::vec3(1, 0, 0), self.right());
    yDeg = flightmath::angleDegrees(glm::vec3(0, 1, 0), self.up());
    position = targetObject->transform().position() -
               (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
    self.setPosition(position);
}

void CameraRotate::lateUpdate() {
    if (!targetObject) return;
    engine::Transform& self = transform();
    const float mouseX = engine::Input::getAxis("Mouse X");
    const float mouseY = engine::Input::getAxis("Mouse Y");

    if (engine::Input::getButton("Mouse2") && engine::Input::getButton("LeftAlt") &&
        engine::Input::getButton("LeftControl")) {
        // The step is proportional to the distance, so zooming slows close in. With zoomSpeed 40
        // the factor is -0.1: from distance 5, a "Mouse Y" of 1 gives 4.5.
        desiredDistance +=
            std::abs(desiredDistance) * (mouseY * -kStep * static_cast<float>(zoomSpeed) * 0.125f);
    }

    // At the default speed of 200, one unit of axis input turns 4 degrees.
    xDeg += mouseX * xSpeed * kStep;
    yDeg -= mouseY * ySpeed * kStep;
    yDeg = clampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

    desiredRotation = engine::eulerDegrees(glm::vec3(yDeg, xDeg, 0.0f));
    currentRotation = self.rotation();
    // Blends from the transform's actual rotation, so a turn applied elsewhere is eased out too.
    // The default zoomDampening of 5 gives a fraction of 0.1 per frame.
    rotation = blend(currentRotation, desiredRotation, kStep * zoomDampening);
    self.setRotation(rotation);
    idleTimer = 0.0f;
    idleSmooth = 0.0f;

    desiredDistance -= engine::Input::getAxis("Mouse ScrollWheel") * kStep *
                       static_cast<float>(zoomSpeed) * std::abs(desiredDistance);
    // Clamped after both zoom inputs, so neither can push the target distance out of range.
    desiredDistance = glm::clamp(desiredDistance, minDistance, maxDistance);
    // Closes a tenth of the gap per frame by default: from 5 towards 10 it goes to 5.5, then 5.95.
    currentDistance +=
        (desiredDistance - currentDistance) * glm::clamp(kStep * zoomDampening, 0.0f, 1.0f);

    // Uses the eased rotation and distance, which keeps the target in line with the view while
    // both still change. targetOffset is not rotated, so it acts along world axes.
    position = targetObject->transform().position() -
               (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
    self.setPosition(position);
}

}  // namespace game
