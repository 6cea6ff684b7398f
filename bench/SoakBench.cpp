// A long headless run, for memory: the autopilot flies every level of both modes in turn, as a
// player going from level to level would (each started as the level selection starts it), and
// the resident memory of the process is read after 1 and after 10 hours of game time. Memory
// that keeps growing after the first levels shows as the difference of the two. This measures
// and does not time: run it alone with `propwash_bench --benchmark_filter=Soak`.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "content/Content.h"
#include "content/route/Autopilot.h"
#include "engine/core/Engine.h"
#include "game/state/my_SaveData.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevelsPerMode = 4;

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1e6;
}

bool shown(engine::Engine& e, const char* path) {
    engine::GameObject* go = e.find(path);
    return go && go->activeInHierarchy();
}

void BM_Soak(benchmark::State& state) {
    const double hours = static_cast<double>(state.range(0));
    for (auto _ : state) {
        engine::Engine e;
        content::install(e);
        for (const char* lesson : {"Level2Tutorial", "Level3Tutorial", "Feulguide"})
            e.store().setInt(lesson, 1);
        content::setAutopilot(true);
        game::my_SaveData& save = game::my_SaveData::Instance();
        int played = 0;
        auto startNext = [&] {
            const int mode = 1 + (played / kLevelsPerMode) % 2;
            save.ModeID(mode);
            save.CurrentLevel = played % kLevelsPerMode;
            ++played;
            e.loadScene("Gameplay1");
        };
        startNext();
        double nextReport = 3600.0;
        while (e.clock().unscaledTime() < hours * 3600.0) {
            e.frame(kFrame);
            // A result panel: on to the next level, as the level selection would start it.
            if (!e.sceneChangePending() &&
                (shown(e, "HUD/CompletePanel") || shown(e, "HUD/FailedPanel")))
                startNext();
            if (e.clock().unscaledTime() >= nextReport) {
                std::printf("soak: %5.1f h  %4d levels  resident %.1f MB  heap %.2f MB\n",
                            nextReport / 3600.0, played, residentMegabytes(), heapMegabytes());
                std::fflush(stdout);
                nextReport += 3600.0;
            }
        }
        content::setAutopilot(false);
    }
}
BENCHMARK(BM_Soak)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
