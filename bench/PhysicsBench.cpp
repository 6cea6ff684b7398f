// Physics step and ray-cast costs for the scenes the game flies: one plane (a body with a
// fuselage, a wing and a tail) over height-field terrain, and a level's worth of volumes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace engine;

constexpr int kGridPoints = 129;
constexpr float kCellSize = 4.0f;

// Terrain 512 m across, centred on the origin: a flat runway 80 m square in the middle, rolling
// hills up to 3 m around it.
float terrainHeight(int column, int row) {
    const int centre = kGridPoints / 2;
    if (std::abs(column - centre) <= 10 && std::abs(row - centre) <= 10) return 0.0f;
    return 3.0f * std::sin(static_cast<float>(column) * 0.2f) *
           std::cos(static_cast<float>(row) * 0.15f);
}

void buildTerrain(Engine& engine) {
    GameObject& terrain = engine.createObject("Terrain");
    const float half = static_cast<float>(kGridPoints - 1) * kCellSize * 0.5f;
    terrain.transform().setPosition({-half, 0.0f, -half});
    std::vector<float> heights;
    heights.reserve(kGridPoints * kGridPoints);
    for (int row = 0; row < kGridPoints; ++row)
        for (int column = 0; column < kGridPoints; ++column)
            heights.push_back(terrainHeight(column, row));
    terrain.addComponent<HeightFieldCollider>().setHeights(kGridPoints, kGridPoints, kCellSize,
                                                           std::move(heights));
}

Rigidbody& buildPlane(Engine& engine, const glm::vec3& at) {
    GameObject& plane = engine.createObject("Plane");
    plane.transform().setPosition(at);
    auto& body = plane.addComponent<Rigidbody>();
    body.setMass(800.0f);
    GameObject& fuselage = engine.createObject("Fuselage", &plane);
    fuselage.addComponent<BoxCollider>().setSize({1.2f, 1.2f, 6.0f});
    GameObject& wing = engine.createObject("Wing", &plane);
    wing.transform().setLocalPosition({0.0f, 0.4f, 0.5f});
    wing.addComponent<BoxCollider>().setSize({9.0f, 0.2f, 1.5f});
    GameObject& tail = engine.createObject("Tail", &plane);
    tail.transform().setLocalPosition({0.0f, 0.8f, -2.8f});
    auto& fin = tail.addComponent<CapsuleCollider>();
    fin.setRadius(0.2f);
    fin.setHeight(1.6f);
    return body;
}

// Three wheels under the plane, so that it stands on them.
void addLandingGear(Engine& engine, GameObject& plane) {
    for (const glm::vec3& at : {glm::vec3(-1.5f, -1.1f, 1.0f), glm::vec3(1.5f, -1.1f, 1.0f),
                                glm::vec3(0.0f, -1.1f, -2.5f)}) {
        GameObject& gear = engine.createObject("Wheel", &plane);
        gear.transform().setLocalPosition(at);
        gear.addComponent<WheelCollider>().setRadius(0.35f);
    }
}

void stepWorld(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) world.fixedStep(Clock::kFixedDeltaTime);
}

// The flight model's calls on the body each step: drag set from the speed, velocity read, a
// force and a torque added. The force here cancels the velocity, holding the plane in place.
void flightModelCalls(Rigidbody& plane) {
    const glm::vec3 v = plane.velocity();
    plane.setDrag(0.01f + glm::length(v) * 0.001f);
    plane.setAngularDrag(0.05f);
    plane.addForce(-v * plane.mass() / static_cast<float>(Clock::kFixedDeltaTime));
    plane.addTorque({0.0f, 1.0f, 0.0f});
}

// The plane flies low over the runway with the flight model's calls: the broadphase pairs it
// with the terrain, whose cells below are looked at every step.
void BM_PhysicsStep_PlaneFlyingOverHeightField(benchmark::State& state) {
    Engine engine;
    buildTerrain(engine);
    Rigidbody& plane = buildPlane(engine, {0.0f, 2.0f, 0.0f});
    plane.setUseGravity(false);
    PhysicsWorld& world = PhysicsWorld::of(engine);
    stepWorld(world, 1);
    for (auto _ : state) {
        flightModelCalls(plane);
        world.fixedStep(Clock::kFixedDeltaTime);
    }
    state.counters["height"] = plane.position().y;
}
BENCHMARK(BM_PhysicsStep_PlaneFlyingOverHeightField);

// Landed as the game's planes are: standing still on its three wheels on the runway.
void BM_PhysicsStep_PlaneStandingOnItsWheels(benchmark::State& state) {
    Engine engine;
    buildTerrain(engine);
    Rigidbody& plane = buildPlane(engine, {0.0f, 2.0f, 0.0f});
    addLandingGear(engine, plane.gameObject());
    PhysicsWorld& world = PhysicsWorld::of(engine);
    stepWorld(world, 300);
    for (auto _ : state) world.fixedStep(Clock::kFixedDeltaTime);
    state.counters["speed"] = glm::length(plane.velocity());
    state.counters["height"] = plane.position().y;
}
BENCHMARK(BM_PhysicsStep_PlaneStandingOnItsWheels);

// Crashed: lying on its fuselage on the runway (Bullet's box-against-triangle tests dominate).
void BM_PhysicsStep_PlaneLyingOnHeightField(benchmark::State& state) {
    Engine engine;
    buildTerrain(engine);
    Rigidbody& plane = buildPlane(engine, {0.0f, 2.0f, 0.0f});
    PhysicsWorld& world = PhysicsWorld::of(engine);
    stepWorld(world, 300);
    for (auto _ : state) world.fixedStep(Clock::kFixedDeltaTime);
    state.counters["speed"] = glm::length(plane.velocity());
}
BENCHMARK(BM_PhysicsStep_PlaneLyingOnHeightField);

// The flying plane in a level with many still trigger volumes (checkpoints, rings, hazards):
// each step checks whether game code moved them.
void BM_PhysicsStep_PlaneAmongStaticVolumes(benchmark::State& state) {
    Engine engine;
    buildTerrain(engine);
    GameObject& level = engine.createObject("Level");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& ring = engine.createObject("Ring", &level);
        ring.transform().setPosition({static_cast<float>(i % 20) * 20.0f - 200.0f, 30.0f,
                                      static_cast<float>(i / 20) * 20.0f});
        auto& volume = ring.addComponent<BoxCollider>();
        volume.setSize({8.0f, 8.0f, 2.0f});
        volume.setIsTrigger(true);
    }
    Rigidbody& plane = buildPlane(engine, {0.0f, 2.0f, 0.0f});
    plane.setUseGravity(false);
    PhysicsWorld& world = PhysicsWorld::of(engine);
    stepWorld(world, 1);
    for (auto _ : state) {
        flightModelCalls(plane);
        world.fixedStep(Clock::kFixedDeltaTime);
    }
}
BENCHMARK(BM_PhysicsStep_PlaneAmongStaticVolumes)->Arg(0)->Arg(50)->Arg(200);

// The flight model's altitude probe: straight down onto the terrain, no length limit.
void BM_RaycastDownOntoHeightField(benchmark::State& state) {
    Engine engine;
    buildTerrain(engine);
    Rigidbody& plane = buildPlane(engine, {0.0f, 60.0f, 0.0f});
    PhysicsWorld& world = PhysicsWorld::of(engine);
    stepWorld(world, 1);
    RaycastHit hit;
    float x = -200.0f;
    for (auto _ : state) {
        x = x > 200.0f ? -200.0f : x + 1.7f;  // over the runway and the hills
        benchmark::DoNotOptimize(Physics::raycast({x, 50.0f, x * 0.5f}, {0.0f, -1.0f, 0.0f}, hit));
    }
    benchmark::DoNotOptimize(plane.position());
}
BENCHMARK(BM_RaycastDownOntoHeightField);

}  // namespace
