// The selection screens, headless: how long each takes to build (the load's frame: reading its
// data, building its models and interface, waking its components) and what one of its frames
// then costs (the hangar glides its stat bars, turns its turntable and keeps its read-outs).
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
const char* const kScenes[] = {"LevelSelection", "CharSelection", "PlaneSkins", "PlaneShop"};

void BM_SelectionSceneLoad(benchmark::State& state) {
    const char* scene = kScenes[state.range(0)];
    state.SetLabel(scene);
    engine::Engine e;
    e.log().setEnabled(false);
    content::install(e);
    for (auto _ : state) {
        e.loadScene(scene);
        e.frame(kFrame);  // the load
        e.frame(kFrame);  // its first frame: the screens' start-up
    }
}
BENCHMARK(BM_SelectionSceneLoad)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_SelectionSceneFrame(benchmark::State& state) {
    const char* scene = kScenes[state.range(0)];
    state.SetLabel(scene);
    engine::Engine e;
    e.log().setEnabled(false);
    content::install(e);
    e.loadScene(scene);
    for (int i = 0; i < 10; ++i) e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
}
BENCHMARK(BM_SelectionSceneFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
