#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;

namespace {

// A landing gear: a 100 kg body with a fuselage box on three wheels of radius 0.3, each mounted
// at the body's own height with the default suspension (0.3 m of travel, resting at half of
// it). The main wheels are ahead (+z), the tail wheel behind. At rest the wheels' centres hang
// 0.15 below their mounts, so the body stands 0.45 above the runway and its fuselage (0.3 below
// the body's centre at its lowest) 0.75 above it.
class Undercarriage : public PhysicsTest {
  protected:
    static constexpr float kRestHeight = 0.45f;
    static constexpr float kMass = 100.0f;

    void SetUp() override {
        GameObject& runway = object("Runway");
        runway.addComponent<HeightFieldCollider>().setHeights(5, 5, 50.0f,
                                                              std::vector<float>(25, 0.0f));
        log(runway, "runway");
        plane = &object("Plane", {100.0f, 1.0f, 100.0f});
        body = &plane->addComponent<Rigidbody>();
        body->setMass(kMass);
        log(*plane, "plane");
        GameObject& fuselage = object("Fuselage", {100.0f, 1.6f, 100.0f}, plane);
        box(fuselage, {1.0f, 0.6f, 4.0f});
        for (const glm::vec3& at : {glm::vec3(-1.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 1.0f),
                                    glm::vec3(0.0f, 0.0f, -1.5f)}) {
            GameObject& gear = object("Wheel", glm::vec3(100.0f, 1.0f, 100.0f) + at, plane);
            auto& wheel = gear.addComponent<WheelCollider>();
            wheel.setRadius(0.3f);
            wheels.push_back(&wheel);
        }
    }

    // Pushes the body along +z until it rolls at `speed`.
    void rollAt(float speed) {
        while (body->velocity().z < speed) {
            body->addForce({0.0f, 0.0f, 400.0f});
            steps(1);
        }
    }

    float yawDegrees() const {
        const glm::vec3 nose = body->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(nose.x, nose.z));
    }

    GameObject* plane = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(Undercarriage, TheWheelsCarryTheBodyAtTheSuspensionsRestHeightAndRaiseNoEvents) {
    for (WheelCollider* w : wheels) w->setMotorTorque(0.18f);
    // Dropped from a metre up it lands on its springs and settles.
    steps(200);
    EXPECT_NEAR(body->position().y, kRestHeight, 0.01f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.01f);
    EXPECT_NEAR(glm::dot(body->rotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.0f, 1e-3f);
    for (WheelCollider* w : wheels) {
        EXPECT_TRUE(w->isGrounded());
        EXPECT_NEAR(w->groundPoint().y, 0.0f, 1e-3f);
        EXPECT_GT(w->suspensionForce(), 0.0f);
        EXPECT_FLOAT_EQ(w->motorTorque(), 0.18f);
        EXPECT_EQ(formatValue(w->type().get(*w, "motorTorque")), "0.18");
        EXPECT_EQ(w->attachedRigidbody(), body);
    }
    // Together the springs hold up the body's weight.
    float carried = 0.0f;
    for (const WheelCollider* w : wheels) carried += w->suspensionForce();
    EXPECT_NEAR(carried, kMass * kGravity, 1.0f);
    // Landing and standing touched nothing: the wheels are rays, not shapes, and ray casts do
    // not see them either.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_FALSE(Physics::raycast({90.0f, kRestHeight - 0.15f, 101.0f}, {1.0f, 0.0f, 0.0f}, 20.0f));
}

TEST_F(Undercarriage, ABodysOwnCollidersStillTouchAndWheelsPassThroughVolumes) {
    // A volume lying on the runway, lower than the fuselage: only the wheels roll through it.
    GameObject& puddle = object("Puddle", {100.0f, 0.2f, 110.0f});
    box(puddle, {10.0f, 0.4f, 6.0f}, true);
    // A wall the fuselage runs into.
    GameObject& wall = object("Wall", {100.0f, 2.0f, 125.0f});
    box(wall, {10.0f, 4.0f, 1.0f});
    steps(100);
    rollAt(6.0f);
    steps(250);
    EXPECT_EQ(entries("triggerEnter"), std::vector<std::string>{});
    const std::vector<std::string> expected = {"plane.collisionEnter:Wall"};
    EXPECT_EQ(entries("collisionEnter"), expected);
    EXPECT_LT(body->position().z, 125.0f);
}

TEST_F(Undercarriage, ThePlaneRollsOnItsWheelsAndComesToRest) {
    steps(150);
    // Pushed along the runway it meets only the tyres' rolling resistance (0.02):
    // Δv = (F / m − 0.02 g) × t.
    for (int i = 0; i < 50; ++i) {
        body->addForce({0.0f, 0.0f, 200.0f});
        steps(1);
    }
    const float rolling = 0.02f * kGravity;
    const float pushed = 200.0f / kMass - rolling;
    EXPECT_NEAR(body->velocity().z, pushed * 1.0f, 0.02f);
    EXPECT_NEAR(body->position().y, kRestHeight, 0.02f);
    // Left alone it slows by 0.02 g (about 0.2 m/s²) and stops after some 9 s.
    steps(300);
    EXPECT_NEAR(body->velocity().z, pushed - rolling * 6.0f, 0.03f);
    steps(300);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.01f);
    EXPECT_NEAR(yawDegrees(), 0.0f, 0.1f);
}

TEST_F(Undercarriage, BrakesStopThePlaneWithinWhatTheTyresGrip) {
    struct Case {
        float brakeTorque;   // on each wheel
        float deceleration;  // expected, m/s²
    };
    // Unbraked only rolling resistance holds it back; 30 N·m on a 0.3 m wheel holds back 100 N
    // more, three of them on 100 kg.
    const Case cases[] = {{0.0f, 0.02f * kGravity}, {30.0f, 3.0f + 0.02f * kGravity}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brakeTorque);
        body->transform().setPosition({100.0f, kRestHeight, 100.0f});
        body->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
        for (WheelCollider* w : wheels) w->setBrakeTorque(0.0f);
        steps(150);
        rollAt(4.0f);
        const float speed = body->velocity().z;
        for (WheelCollider* w : wheels) w->setBrakeTorque(c.brakeTorque);
        steps(50);
        EXPECT_NEAR(body->velocity().z, std::max(0.0f, speed - c.deceleration), 0.05f);
    }
    // Braked hard from 4 m/s it stops, and stays stopped.
    for (WheelCollider* w : wheels) w->setBrakeTorque(60.0f);
    steps(100);
    const float stopped = body->position().z;
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.01f);
    steps(50);
    EXPECT_NEAR(body->position().z, stopped, 1e-3f);
}

TEST_F(Undercarriage, SteeredWheelsTurnThePlaneAndItsPathFollowsItsNose) {
    struct Case {
        float steer;  // degrees, on the main wheels ahead
        float sign;   // of the turn: +1 towards +x
    };
    const Case cases[] = {{0.0f, 0.0f}, {15.0f, 1.0f}, {-15.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steer);
        body->transform().setPosition({100.0f, kRestHeight, 100.0f});
        body->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
        wheels[0]->setSteerAngle(0.0f);
        wheels[1]->setSteerAngle(0.0f);
        steps(150);
        rollAt(5.0f);
        wheels[0]->setSteerAngle(c.steer);
        wheels[1]->setSteerAngle(c.steer);
        steps(100);
        const float yaw = yawDegrees();
        if (c.sign == 0.0f) {
            EXPECT_NEAR(yaw, 0.0f, 0.1f);
        } else {
            // Two seconds at about 5 m/s on a 2.5 m wheelbase at 15°: some 60° of turn.
            EXPECT_GT(yaw * c.sign, 30.0f);
        }
        // The tyres grip sideways, they do not skid: the tail wheel rolls where it points and
        // the centre (1.5 m ahead of it, on a turn of radius 2.5 m / tan 15°) moves at
        // atan(1.5 / 2.5 × tan 15°) = 9.1° outside the nose.
        const glm::vec3 v = body->velocity();
        const float heading = glm::degrees(std::atan2(v.x, v.z));
        EXPECT_NEAR(heading - yaw, c.sign * 9.1f, 1.0f);
        EXPECT_GT(glm::length(v), 4.0f);
    }
}

}  // namespace
