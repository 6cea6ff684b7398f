#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace flighttest {

constexpr double kStep = 0.02;  // one frame of this length is one physics step

// Calls Move with fixed inputs once per physics step, as an input adapter would, and notes the
// force and torque that the step gathered before the world used them.
class ScriptedPilot : public engine::Script<ScriptedPilot> {
  public:
    static constexpr std::string_view typeName = "ScriptedPilot";
    float roll = 0.0f, pitch = 0.0f, yaw = 0.0f, throttle = 0.0f;
    bool airBrakes = false;
    glm::vec3 force{0.0f}, torque{0.0f};
    void fixedUpdate() override {
        auto* plane = getComponent<game::AeroplaneController>();
        plane->Move(roll, pitch, yaw, throttle, airBrakes);
        force = plane->body()->pendingForce();
        torque = plane->body()->pendingTorque();
    }
};

// An engine with a level controller (only its data: it is never enabled) and a plane: a box on a
// rigid body with the flight model and a scripted pilot, facing +z at `start`. Tables of cases
// make one rig per case.
struct FlightRig {
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    engine::Engine engine;
    game::gameManager& level = makeLevelController();
    engine::GameObject& plane = engine.createObject("Plane");
    engine::Rigidbody* body = nullptr;
    game::AeroplaneController* flight = nullptr;
    ScriptedPilot* pilot = nullptr;

    FlightRig() = default;
    FlightRig(const FlightRig&) = delete;
    FlightRig& operator=(const FlightRig&) = delete;
    ~FlightRig() { game::my_SaveData::Instance().CurrentLevel = savedLevel; }

    game::gameManager& makeLevelController() {
        game::my_SaveData::Instance().CurrentLevel = 0;
        engine::Engine::Batch batch(engine);
        auto& gm = engine.createObject("gameManager").addComponent<game::gameManager>();
        gm.setEnabled(false);
        gm.levels.resize(2);
        gm.Mode2Levels.resize(2);
        return gm;
    }

    // Builds the plane (call once, before the first frame); without the scripted pilot when an
    // input adapter is to fly it.
    void makePlane(glm::vec3 start = {0, 500, 0}, bool gravity = false, bool scripted = true) {
        plane.transform().setPosition(start);
        plane.addComponent<engine::BoxCollider>().setSize({2, 1, 6});
        body = &plane.addComponent<engine::Rigidbody>();
        body->setUseGravity(gravity);
        body->setDrag(0.0f);
        body->setAngularDrag(0.05f);
        flight = &plane.addComponent<game::AeroplaneController>();
        if (scripted) pilot = &plane.addComponent<ScriptedPilot>();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
};

class FlightTest : public ::testing::Test, public FlightRig {};

}  // namespace flighttest
