// The main menu, headless: how long the scene takes to build (its backdrop's scenery and
// airport, the plane on its turntable, the interface and the panels) and what one of its frames
// then costs (the backdrop's shots, the turntable, the panels' read-outs). Its frames in the
// window are measured by BM_MenuSceneFrame in RenderBench.cpp.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_MenuSceneLoad(benchmark::State& state) {
    engine::Engine e;
    e.log().setEnabled(false);
    content::install(e);
    for (auto _ : state) {
        e.loadScene("menu");
        e.frame(kFrame);  // the load
        e.frame(kFrame);  // its first frame: the menu's start-up
    }
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond);

void BM_MenuSceneHeadlessFrame(benchmark::State& state) {
    engine::Engine e;
    e.log().setEnabled(false);
    content::install(e);
    e.loadScene("menu");
    for (int i = 0; i < 10; ++i) e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
}
BENCHMARK(BM_MenuSceneHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
