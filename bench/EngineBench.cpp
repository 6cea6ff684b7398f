// Cost of the engine's frame dispatch and of the saved store.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

using namespace engine;

namespace {

class Ticker : public Script<Ticker> {
  public:
    static constexpr std::string_view typeName = "Ticker";
    int ticks = 0;
    void update() override { ++ticks; }
};

// Leaves update alone, so a frame full of these shows the cost of behaviours that have nothing to
// run.
class Idle : public Script<Idle> {
  public:
    static constexpr std::string_view typeName = "Idle";
};

// One frame of 1,000 live behaviours; state.range(0) of them override update.
void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine e;
    e.log().setEnabled(false);
    const int updating = static_cast<int>(state.range(0));
    for (int i = 0; i < 1000; ++i) {
        GameObject& go = e.createObject(fmt::format("B{}", i));
        if (i < updating) {
            go.addComponent<Ticker>();
        } else {
            go.addComponent<Idle>();
        }
    }
    // One frame runs untimed, keeping the objects' first-frame work out of the measurement.
    e.frame(1.0 / 60.0);
    for (auto _ : state) e.frame(1.0 / 60.0);
    // An inverted rate is elapsed time divided by the count: 500 iterations with 1000 updating
    // behaviours divide it by 500,000. With none updating, max makes the divisor the iterations
    // alone, so the figure is the time of a whole frame.
    state.counters["ns_per_updating_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * std::max(updating, 1),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

std::filesystem::path benchDir() {
    return std::filesystem::temp_directory_path() / "propwash-bench-store";
}

void BM_StoreRead(benchmark::State& state) {
    // Both store benchmarks use this directory, so each clears it first to start from an empty
    // save.
    std::filesystem::remove_all(benchDir());
    auto opened = KeyValueStore::open(benchDir() / "save.db");
    KeyValueStore& s = *opened.store;
    // Fills the store so that "coins" is looked up among 201 keys instead of alone.
    for (int i = 0; i < 200; ++i) s.setInt(fmt::format("UnlockedPlayer{}", i), i);
    s.setInt("coins", 500);
    int sum = 0;
    for (auto _ : state) {
        sum += s.getInt("coins", 0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StoreRead);

void BM_StoreWrite(benchmark::State& state) {
    std::filesystem::remove_all(benchDir());
    auto opened = KeyValueStore::open(benchDir() / "save.db");
    KeyValueStore& s = *opened.store;
    int i = 0;
    // The value rises each time, so every write changes what is stored.
    for (auto _ : state) s.setInt("coins", ++i);
    // The store is destroyed before its directory is deleted from under it.
    opened.store.reset();
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
