// Frames of the game in its window at 1280 x 720 on whatever OpenGL the machine has (Mesa's
// software renderer here): frames per second, and where each frame's time goes: the engine's
// frame (game logic), the drawing calls (submission) and the driver's rasterisation (the wait
// in glFinish). Runs offscreen unless a display or a video driver is set.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../tests/app/window/ShowcaseScene.h"
#include "app/Session.h"
#include "app/window/WindowApp.h"
#include "content/route/Autopilot.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace {

// Before the scene loads: what the player chose. After it has settled: what the player does
// first.
struct Play {
    std::function<void(engine::Engine&)> choose = [](engine::Engine&) {};
    std::function<void(engine::Engine&)> begin = [](engine::Engine&) {};
};

void frames(benchmark::State& state, const std::string& scene, const Play& play = {}) {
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
    play.choose(session->engine());
    auto game = std::make_unique<app::window::WindowApp>(
        *session, app::window::WindowSettings{1280, 720, false});
    std::string why;
    if (!game->open(&why)) {
        state.SkipWithError(("no OpenGL window: " + why).c_str());
        return;
    }
    game->measureRaster(true);
    session->loadAndSettle(scene, [&] { game->step(1.0 / 60.0); });
    play.begin(session->engine());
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
    content::setAutopilot(false);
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

// A level of the story as the player flies it: the objective dismissed, the autopilot on the
// route, the whole interface drawn. The argument is the level: 0 the green hills, 1 the desert,
// 2 the city, 3 the snow.
void BM_GameplaySceneFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Play play;
    play.choose = [level](engine::Engine& e) {
        e.store().setInt("playMode", 1);
        game::my_SaveData::Instance().CurrentLevel = level;
        content::setAutopilot(true);
    };
    play.begin = [](engine::Engine&) {
        if (game::gameManager::instance) game::gameManager::instance->Get_Objective();
    };
    frames(state, "Gameplay1", play);
}

BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ShowcaseSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GameplaySceneFrame)
    ->ArgName("level")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
