// Frames of the game in its window on whatever OpenGL the machine has (Mesa's software
// renderer here): frames per second, the whole process's CPU time per frame (all threads,
// the driver's rasteriser threads too), and where each frame's wall time goes: the engine's
// frame (game logic), the drawing calls (submission), the driver's rasterisation (the wait in
// glFinish) and showing the frame (present). The gameplay scene is measured in each
// environment at 1280 x 720 and 1920 x 1080, at the default render scale of the device class
// the game detects. Runs offscreen unless a display or a video driver is set.
//
// For figures that compare across runs on a shared machine, pin the process and the
// renderer's threads, e.g. `LP_NUM_THREADS=4 taskset -c 0-3 propwash_bench`. The render scale
// can be fixed for a run with PROPWASH_RENDER_SCALE (0.25 to 1), as a player's choice would.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../tests/app/window/ShowcaseScene.h"
#include "app/Session.h"
#include "app/window/WindowApp.h"
#include "content/route/Autopilot.h"
#include "engine/render/GraphicsSettings.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace {

// Before the scene loads: what the player chose. After it has settled: what the player does
// first.
struct Play {
    std::function<void(engine::Engine&)> choose = [](engine::Engine&) {};
    std::function<void(engine::Engine&)> begin = [](engine::Engine&) {};
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void frames(benchmark::State& state, const std::string& scene, const Play& play = {},
            glm::ivec2 size = {1280, 720}) {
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
    if (const char* scale = std::getenv("PROPWASH_RENDER_SCALE"))
        engine::GraphicsSettings::of(session->engine()).setRenderScale(std::stof(scale));
    auto game = std::make_unique<app::window::WindowApp>(
        *session, app::window::WindowSettings{size.x, size.y, false});
    std::string why;
    if (!game->open(&why)) {
        state.SkipWithError(("no OpenGL window: " + why).c_str());
        return;
    }
    game->measureRaster(true);
    game->renderer().keepFrames(false);  // as in play: straight to the window
    session->loadAndSettle(scene, [&] { game->step(1.0 / 60.0); });
    play.begin(session->engine());
    for (int i = 0; i < 30; ++i) game->step(1.0 / 60.0);  // everything uploaded, effects running

    double logic = 0, submit = 0, raster = 0, present = 0;
    const double cpuStart = cpuSeconds();
    for (auto _ : state) {
        game->step(1.0 / 60.0);
        const auto& t = game->lastFrame();
        logic += t.logicMs;
        submit += t.submitMs;
        raster += t.rasterMs;
        present += t.presentMs;
    }
    const double cpu = cpuSeconds() - cpuStart;
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = cpu * 1000.0 / n;
    state.counters["logic_ms"] = logic / n;
    state.counters["submit_ms"] = submit / n;
    state.counters["raster_ms"] = raster / n;
    state.counters["present_ms"] = present / n;
    state.counters["logic_pct"] = 100.0 * logic / (logic + submit + raster + present);
    const auto& drawn = game->renderer().sceneStats();
    state.counters["draws"] = drawn.drawCalls + game->renderer().uiStats().drawCalls;
    state.counters["tris"] = static_cast<double>(drawn.triangles);
    state.counters["copies"] = static_cast<double>(drawn.instances);
    state.counters["scale"] = static_cast<double>(game->renderer().sceneSize().x) /
                              static_cast<double>(std::max(game->renderer().frameSize().x, 1));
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

// The main menu on a later visit (no first-run panels): its backdrop's shots over the airport
// and the plane turning on its turntable, under the whole interface.
void BM_MenuSceneFrame(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    Play play;
    play.choose = [](engine::Engine& e) {
        for (const char* key :
             {"MenuTutorial", "SpinTutorial", "open", "avatar1", "openusername_Panel"})
            e.store().setInt(key, 1);
        e.store().setInt("RewardDay", 7);
    };
    frames(state, "menu", play, {height * 16 / 9, height});
}

// A level of the story as the player flies it: the objective dismissed, the autopilot on the
// route, the whole interface drawn. The arguments are the level (0 the green hills, 1 the
// desert, 2 the city, 3 the snow) and the window's height (720 or 1080, 16:9).
void BM_GameplaySceneFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    Play play;
    play.choose = [level](engine::Engine& e) {
        e.store().setInt("playMode", 1);
        game::my_SaveData::Instance().CurrentLevel = level;
        content::setAutopilot(true);
    };
    play.begin = [](engine::Engine&) {
        if (game::gameManager::instance) game::gameManager::instance->Get_Objective();
    };
    frames(state, "Gameplay1", play, {height * 16 / 9, height});
}

BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ShowcaseSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_MenuSceneFrame)
    ->ArgName("height")
    ->Arg(720)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(BM_GameplaySceneFrame)
    ->ArgNames({"level", "height"})
    ->ArgsProduct({{0, 1, 2, 3}, {720, 1080}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
