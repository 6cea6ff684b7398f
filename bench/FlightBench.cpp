// The flight model's cost: Move plus one physics step for one plane, the heap allocations inside
// Move (counted by the allocator below), and a headless flight of 60 s of game time on the first
// level against real time.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "content/Content.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/route/RouteFollower.h"
#include "engine/core/Engine.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

// --- a counting allocator --------------------------------------------------------------------
// Every allocation of the program goes through here; those made while `g_counting` is set on
// the calling thread are counted.
namespace {
std::atomic<long> g_allocations{0};
thread_local bool g_counting = false;

void* allocate(std::size_t size) {
    if (g_counting) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Counts the allocations made while it lives.
class AllocationCount {
  public:
    AllocationCount() : before_(g_allocations.load()) { g_counting = true; }
    ~AllocationCount() { g_counting = false; }
    long counted() const { return g_allocations.load() - before_; }

  private:
    long before_;
};
}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

// One plane of the catalogue flying level at 150 m/s, 300 m over a terrain of rolling ground,
// with a level controller that only carries its data.
struct OnePlane {
    Engine engine;
    game::AeroplaneController* flight = nullptr;
    PhysicsWorld* world = nullptr;

    OnePlane() {
        engine.log().setEnabled(false);
        game::my_SaveData::Instance().CurrentLevel = 0;
        {
            Engine::Batch batch(engine);
            auto& level = engine.createObject("gameManager").addComponent<game::gameManager>();
            level.setEnabled(false);
            level.levels.resize(1);
        }
        GameObject& ground = engine.createObject("Terrain");
        constexpr int kPoints = 129;
        constexpr float kCell = 50.0f;
        ground.transform().setPosition({-kCell * (kPoints - 1) / 2, 0, -kCell * (kPoints - 1) / 2});
        std::vector<float> heights;
        for (int r = 0; r < kPoints; ++r)
            for (int c = 0; c < kPoints; ++c)
                heights.push_back(40.0f * std::sin(c * 0.3f) * std::cos(r * 0.2f));
        ground.addComponent<HeightFieldCollider>().setHeights(kPoints, kPoints, kCell, heights);

        const auto catalogue = content::readPlaneCatalog(engine.assets());
        GameObject& plane = content::buildPlane(engine, catalogue[0], 0);
        // Flown here by the benchmark itself, not by an input adapter.
        for (const auto& c : plane.components())
            if (c->type().name() != "AeroplaneController" && c->type().name() != "Rigidbody")
                c->setEnabled(false);
        plane.setActive(true);
        flight = plane.getComponent<game::AeroplaneController>();
        world = &PhysicsWorld::of(engine);
        engine.frame(Clock::kFixedDeltaTime);  // starts the flight model
        restart();
    }
    void restart() {
        flight->transform().setPosition({0, 300, -2000});
        flight->transform().setRotation(glm::quat(1, 0, 0, 0));
        flight->body()->setVelocity({0, 0, 150});
        flight->body()->setAngularVelocity(glm::vec3(0.0f));
    }
    void move() { flight->Move(0.1f, -0.05f, 0.0f, 1.0f, false); }
};

void BM_MovePlusPhysicsStep(benchmark::State& state) {
    OnePlane p;
    long steps = 0;
    for (auto _ : state) {
        p.move();
        p.world->fixedStep(Clock::kFixedDeltaTime);
        if (++steps % 1000 == 0) p.restart();  // stay over the terrain
    }
    benchmark::DoNotOptimize(p.flight->Altitude());
}
BENCHMARK(BM_MovePlusPhysicsStep);

void BM_MoveAlone(benchmark::State& state) {
    OnePlane p;
    for (auto _ : state) p.move();
    benchmark::DoNotOptimize(p.flight->Altitude());
}
BENCHMARK(BM_MoveAlone);

// Zero heap allocations inside Move: counted over many steps of flight (the physics step
// between them is not counted).
void BM_MoveHeapAllocations(benchmark::State& state) {
    OnePlane p;
    long inMove = 0;
    long moves = 0;
    for (auto _ : state) {
        {
            AllocationCount count;
            p.move();
            inMove += count.counted();
        }
        p.world->fixedStep(Clock::kFixedDeltaTime);
        if (++moves % 1000 == 0) p.restart();
    }
    state.counters["allocations_per_Move"] =
        benchmark::Counter(static_cast<double>(inMove) / static_cast<double>(std::max(moves, 1L)));
    if (inMove != 0) state.SkipWithError("Move allocated on the heap");
}
BENCHMARK(BM_MoveHeapAllocations);

// The first level of mode 1, flown by the autopilot along its route for 60 s of game time in
// headless frames of 1/60 s; the scene load is not timed. Reports how many times faster than
// real time the flight ran.
void BM_HeadlessFlight60s(benchmark::State& state) {
    double flown = 0.0;
    for (auto _ : state) {
        Engine e;
        e.log().setEnabled(false);
        content::install(e);
        e.store().setInt("playMode", 1);
        game::my_SaveData::Instance().CurrentLevel = 0;
        e.loadScene("Gameplay1");
        for (int i = 0; i < 3; ++i) e.frame(1.0 / 60.0);
        game::AeroplaneController::instance->getComponent<content::RouteFollower>()->setEnabled(
            true);
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 60; ++i) e.frame(1.0 / 60.0);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        flown += seconds;
    }
    state.counters["times_real_time"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()) / flown);
}
BENCHMARK(BM_HeadlessFlight60s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
