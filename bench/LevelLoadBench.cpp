// The campaign's heaviest level, headless: from the load command to its first frame (reading the
// level's file, building its ground, scenery, route and props, waking every component), with the
// first story level beside it for comparison. The heaviest are the late desert levels, the largest
// ground dressed with the desert's rocks and scrub: the rescue mode's desert convoy (its
// thirteenth) and the long haul of both modes (their fifteenth), each about three times the first
// level's load.
#include <benchmark/benchmark.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "game/state/my_SaveData.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_LevelLoad(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    state.SetLabel((mode == 1 ? "story " : "rescue ") + std::to_string(level + 1));
    engine::Engine e;
    e.log().setEnabled(false);
    content::install(e);
    e.store().setInt("playMode", mode);
    // Past the lessons, as a returning player.
    for (const char* lessonDone : {"Level2Tutorial", "Level3Tutorial", "Feulguide"})
        e.store().setInt(lessonDone, 1);
    const int saved = game::my_SaveData::Instance().CurrentLevel;
    for (auto _ : state) {
        game::my_SaveData::Instance().CurrentLevel = level;
        e.loadScene("Gameplay1");
        e.frame(kFrame);  // the load
        e.frame(kFrame);  // its first frame
        if (e.sceneBuildError()) state.SkipWithError(e.sceneBuildError()->c_str());
    }
    game::my_SaveData::Instance().CurrentLevel = saved;
}
BENCHMARK(BM_LevelLoad)
    ->ArgNames({"mode", "level"})
    ->Args({2, 12})
    ->Args({1, 14})
    ->Args({2, 14})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
