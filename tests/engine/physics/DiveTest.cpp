#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <string>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;

namespace {

// Fast dives onto the ground and onto buildings: whatever the speed and the angle, a body never
// ends up below the surface it hits, and it hears the contact.
class Dive : public PhysicsTest {
  protected:
    // A plane-sized body: a fuselage 6 m long and 1 m thick, a wing 10 m wide and 0.2 thick.
    Rigidbody& plane(const glm::vec3& at) {
        GameObject& go = object("Plane", at);
        auto& rb = go.addComponent<Rigidbody>();
        rb.setMass(1.0f);
        GameObject& fuselage = object("Fuselage", at, &go);
        box(fuselage, {1.0f, 1.0f, 6.0f});
        GameObject& wing = object("Wing", at, &go);
        box(wing, {10.0f, 0.2f, 2.0f});
        log(go, "plane");
        return rb;
    }
};

enum class Surface { HeightField, Box, Mesh };

TEST_F(Dive, NoDiveEndsBelowTheSurfaceItHits) {
    const Surface surfaces[] = {Surface::HeightField, Surface::Box, Surface::Mesh};
    const char* names[] = {"height field", "building box", "building mesh"};
    const float speeds[] = {50.0f, 150.0f, 300.0f, 600.0f};  // m/s
    const float angles[] = {90.0f, 45.0f, 15.0f};            // below the horizon
    for (const Surface surface : surfaces) {
        // Ground at 0, or the roof of a 40 m building 400 m across.
        GameObject& scenery = object("Scenery");
        float top = 0.0f;
        switch (surface) {
            case Surface::HeightField:
                scenery.transform().setPosition({-500.0f, 0.0f, -500.0f});
                scenery.addComponent<HeightFieldCollider>().setHeights(
                    11, 11, 100.0f, std::vector<float>(121, 0.0f));
                break;
            case Surface::Box:
                top = 40.0f;
                scenery.transform().setPosition({0.0f, 20.0f, 0.0f});
                box(scenery, {400.0f, 40.0f, 400.0f});
                break;
            case Surface::Mesh:
                top = 40.0f;
                scenery.transform().setPosition({0.0f, 40.0f, 0.0f});
                scenery.addComponent<MeshCollider>().setMesh({{-200.0f, 0.0f, -200.0f},
                                                              {200.0f, 0.0f, -200.0f},
                                                              {200.0f, 0.0f, 200.0f},
                                                              {-200.0f, 0.0f, 200.0f}},
                                                             {0, 2, 1, 0, 3, 2});
                break;
        }
        for (const float speed : speeds) {
            for (const float angle : angles) {
                const std::string what = std::string(names[static_cast<int>(surface)]) + " at " +
                                         std::to_string(static_cast<int>(speed)) + " m/s, " +
                                         std::to_string(static_cast<int>(angle)) + "°";
                SCOPED_TRACE(what);
                journal.clear();
                // Aimed at the middle of the surface, a few steps away.
                const float pitch = glm::radians(angle);
                const glm::vec3 direction(0.0f, -std::sin(pitch), std::cos(pitch));
                const float distance = speed * 0.1f + 10.0f;
                Rigidbody& rb = plane(glm::vec3(0.0f, top, 0.0f) - direction * distance);
                // Nose first: +z turned down by the angle.
                rb.transform().setRotation(glm::angleAxis(pitch, glm::vec3(1.0f, 0.0f, 0.0f)));
                rb.setVelocity(direction * speed);
                float lowest = rb.position().y;
                for (int i = 0; i < 40; ++i) {
                    steps(1);
                    const glm::vec3 p = rb.position();
                    // Only over the roof (or the ground) does it count.
                    if (std::abs(p.x) < 200.0f && std::abs(p.z) < 200.0f)
                        lowest = std::min(lowest, p.y);
                }
                // Its centre never goes deeper than half the fuselage's thickness.
                EXPECT_GT(lowest, top - 0.5f);
                EXPECT_FALSE(entries("collisionEnter").empty());
                engine.destroy(rb.gameObject());
                steps(1);
            }
        }
        engine.destroy(scenery);
        steps(1);
    }
}

}  // namespace
