// The cost of a whole gameplay frame, headless: every behaviour's frame and physics steps, the
// physics world, triggers and contacts, routines and delayed calls, with nothing drawn. The level
// is the busiest of the eight (mode 1's third, the city: its buildings, traffic, storm, rain
// volumes, chained rings, boost rings and the rooftop turret), flown by the autopilot along its
// route. With the argument 1 the turret fires at the plane all the time: a volley of eight
// bullets every half second, each alive for three seconds, 48 in flight once warmed up; with 0
// it stays silent, for comparison.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/route/Autopilot.h"
#include "engine/core/Engine.h"
#include "game/state/my_SaveData.h"
#include "game/world/AIMachineGun.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBusiestMode = 1;
constexpr int kBusiestLevel = 2;

int bulletsInFlight(const engine::Engine& e) {
    int n = 0;
    e.forEachRoot([&n](const engine::GameObject& root) {
        if (root.name() == "TurretBullet") ++n;
    });
    return n;
}

void BM_GameplayFrame_BusiestLevel(benchmark::State& state) {
    const bool firing = state.range(0) != 0;
    engine::Engine e;
    e.log().setEnabled(false);
    content::install(e);
    e.store().setInt("playMode", kBusiestMode);
    game::my_SaveData::Instance().CurrentLevel = kBusiestLevel;
    content::setAutopilot(true);
    e.loadScene("Gameplay1");
    auto frame = [&e, firing] {
        game::AIMachineGun::instance->Fire = firing;
        e.frame(kFrame);
    };
    for (int i = 0; i < 3; ++i) e.frame(kFrame);
    for (int i = 0; i < 4 * 60; ++i) frame();  // the bullets reach their steady number

    int bullets = 0;
    for (auto _ : state) {
        frame();
        bullets += bulletsInFlight(e);
    }
    content::setAutopilot(false);
    state.counters["bullets"] =
        benchmark::Counter(static_cast<double>(bullets) / static_cast<double>(state.iterations()));
}
// 40 s of game time after the warm-up: the route takes longer, so every frame is one of flight.
BENCHMARK(BM_GameplayFrame_BusiestLevel)
    ->ArgName("turretFiring")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(40 * 60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
