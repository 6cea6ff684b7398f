// Frames of the game in its window at 1280 x 720 on whatever OpenGL the machine has (Mesa's
// software renderer here): frames per second, and where each frame's time goes: the engine's
// frame (game logic), the drawing calls (submission) and the driver's rasterisation (the wait
// in glFinish). Runs offscreen unless a display or a video driver is set.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../tests/app/window/ShowcaseScene.h"
#include "app/Session.h"
#include "app/window/WindowApp.h"

namespace {

void frames(benchmark::State& state, const std::string& scene) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY"))
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("propwash-bench-" + std::to_string(::getpid()));
    app::Options options;
    options.dataDir = dir;
    auto session = std::make_unique<app::Session>(options);
    session->engine().log().setEnabled(false);
    auto scenes = session->engine().buildList();
    scenes.push_back({"Showcase", showcase::buildScene});
    session->engine().setBuildList(scenes);
    auto game = std::make_unique<app::window::WindowApp>(
        *session, app::window::WindowSettings{1280, 720, false});
    std::string why;
    if (!game->open(&why)) {
        state.SkipWithError(("no OpenGL window: " + why).c_str());
        return;
    }
    game->measureRaster(true);
    session->loadAndSettle(scene, [&] { game->step(1.0 / 60.0); });
    for (int i = 0; i < 30; ++i) game->step(1.0 / 60.0);  // everything uploaded, effects running

    double logic = 0, submit = 0, raster = 0, present = 0;
    for (auto _ : state) {
        game->step(1.0 / 60.0);
        const auto& t = game->lastFrame();
        logic += t.logicMs;
        submit += t.submitMs;
        raster += t.rasterMs;
        present += t.presentMs;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["logic_ms"] = logic / n;
    state.counters["submit_ms"] = submit / n;
    state.counters["raster_ms"] = raster / n;
    state.counters["present_ms"] = present / n;
    state.counters["logic_pct"] = 100.0 * logic / (logic + submit + raster + present);
    state.counters["draws"] =
        game->renderer().sceneStats().drawCalls + game->renderer().uiStats().drawCalls;
    state.SetLabel(game->renderer().rendererName());
    game.reset();
    session.reset();
    std::filesystem::remove_all(dir);
}

void BM_DemoSceneFrame(benchmark::State& state) {
    frames(state, "Demo");
}
void BM_ShowcaseSceneFrame(benchmark::State& state) {
    frames(state, "Showcase");
}

BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ShowcaseSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
