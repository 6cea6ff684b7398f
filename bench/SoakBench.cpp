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
#include "content/gameplay/LevelTables.h"
#include "content/route/Autopilot.h"
#include "engine/core/Engine.h"
#include "game/state/my_SaveData.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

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
        const content::LevelTables tables = content::readLevelTables(e.assets());
        const int levels[2] = {static_cast<int>(tables.storyLevels.size()),
                               static_cast<int>(tables.checkpointLevels.size())};
        for (const char* lesson : {"Level2Tutorial", "Level3Tutorial", "Feulguide"})
            e.store().setInt(lesson, 1);
        content::setAutopilot(true);
        game::my_SaveData& save = game::my_SaveData::Instance();
        int mode = 1;
        int level = 0;
        int played = 0;
        double nextReport = 1.0;
        auto startNext = [&] {
            // Measured each time the round of every level begins again, past each full hour.
            if (mode == 1 && level == 0 && e.clock().unscaledTime() >= nextReport * 3600.0) {
                const double rss = residentMegabytes();
                const double heap = heapMegabytes();
                std::printf("soak: %5.2f h  %5d levels  resident %.2f MB  heap %.2f MB\n",
                            e.clock().unscaledTime() / 3600.0, played, rss, heap);
                std::fflush(stdout);
                if (nextReport == 1.0) {
                    state.counters["resident_1h_MB"] = rss;
                    state.counters["heap_1h_MB"] = heap;
                }
                state.counters["resident_last_MB"] = rss;
                state.counters["heap_last_MB"] = heap;
                nextReport += 1.0;
            }
            save.ModeID(mode);
            save.CurrentLevel = level;
            e.loadScene("Gameplay1");
            ++played;
            if (++level == levels[mode - 1]) {
                level = 0;
                mode = 3 - mode;
            }
        };
        startNext();
        while (nextReport <= hours) {
            e.frame(kFrame);
            // A result panel: on to the next level, as the level selection would start it.
            if (!e.sceneChangePending() &&
                (shown(e, "Results/CompletePanel") || shown(e, "Results/FailedPanel")))
                startNext();
        }
        content::setAutopilot(false);
        state.counters["levels"] = played;
    }
}
// Ten hours of game time, about a minute of machine time.
BENCHMARK(BM_Soak)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
