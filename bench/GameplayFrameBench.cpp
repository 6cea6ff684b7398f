// The cost of a whole gameplay frame, headless: every behaviour's frame and physics steps, the
// physics world, triggers and contacts, routines and delayed calls, with nothing drawn, while the
// autopilot flies the level's route. The levels: the campaign's busiest frame, the story's storm
// over the city (its towers, traffic, two storms, the rain all the way, chained rings and boost
// rings), and the story's long haul, whose military base has the turret: with turretFiring 1 it
// fires at the plane all the time (a volley of eight bullets every half second, each alive for
// three seconds, 48 in flight once warmed up), with 0 it stays silent.
#include <benchmark/benchmark.h>

#include <string>

#include "content/Content.h"
#include "content/route/Autopilot.h"
#include "engine/core/Engine.h"
#include "game/state/my_SaveData.h"
#include "game/world/AIMachineGun.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

int bulletsInFlight(const engine::Engine& e) {
    int n = 0;
    e.forEachRoot([&n](const engine::GameObject& root) {
        if (root.name() == "TurretBullet") ++n;
    });
    return n;
}

void BM_GameplayFrame_BusiestLevels(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    const bool firing = state.range(2) != 0;
    state.SetLabel((mode == 1 ? "story " : "rescue ") + std::to_string(level + 1));
    engine::Engine e;
    e.log().setEnabled(false);
    content::install(e);
    e.store().setInt("playMode", mode);
    for (const char* lessonDone : {"Level2Tutorial", "Level3Tutorial", "Feulguide"})
        e.store().setInt(lessonDone, 1);
    const int saved = game::my_SaveData::Instance().CurrentLevel;
    game::my_SaveData::Instance().CurrentLevel = level;
    content::setAutopilot(true);
    e.loadScene("Gameplay1");
    for (int i = 0; i < 3; ++i) e.frame(kFrame);
    if (e.sceneBuildError()) state.SkipWithError(e.sceneBuildError()->c_str());
    if (firing && !game::AIMachineGun::instance) state.SkipWithError("the level has no turret");
    auto frame = [&e, firing] {
        if (game::AIMachineGun* gun = game::AIMachineGun::instance.get()) gun->Fire = firing;
        e.frame(kFrame);
    };
    for (int i = 0; i < 4 * 60; ++i) frame();  // the bullets reach their steady number

    int bullets = 0;
    for (auto _ : state) {
        frame();
        bullets += bulletsInFlight(e);
    }
    content::setAutopilot(false);
    game::my_SaveData::Instance().CurrentLevel = saved;
    state.counters["bullets"] =
        benchmark::Counter(static_cast<double>(bullets) / static_cast<double>(state.iterations()));
}
// 40 s of game time after the warm-up: every route takes longer, so every frame is one of flight.
BENCHMARK(BM_GameplayFrame_BusiestLevels)
    ->ArgNames({"mode", "level", "turretFiring"})
    ->Args({1, 8, 0})
    ->Args({1, 14, 1})
    ->Args({1, 14, 0})
    ->Iterations(40 * 60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
