#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Korvel::Engine {
namespace {

// The store lives in the system's temporary folder; set TMPDIR to measure another disk.
// A store of the size the game keeps (a few dozen keys), so that lookups meet a realistic map.
void FillLikeTheGame(SettingsStore& store) {
    for (int i = 0; i < 40; ++i)
        store.SetInt("key_" + std::to_string(i), i);
    store.SetString("Saved_Level", std::string(2000, ' '));
}

// One durable write: the row is on disk (WAL, synchronous=FULL) when the call returns.
void SetIntDurable(benchmark::State& state) {
    TemporaryFolder folder("korvel-bench");
    SettingsStore store(folder.Path() / "settings.db");
    FillLikeTheGame(store);
    std::int32_t value = 0;
    for (auto _ : state) {
        store.SetInt("interstitial_count", ++value);
        store.Save();
    }
}
BENCHMARK(SetIntDurable)->Unit(benchmark::kMicrosecond);

// A saved level in progress is the largest value the game writes.
void SetStringDurable(benchmark::State& state) {
    TemporaryFolder folder("korvel-bench");
    SettingsStore store(folder.Path() / "settings.db");
    FillLikeTheGame(store);
    std::string record(static_cast<std::size_t>(state.range(0)), 'x');
    unsigned change = 0;
    for (auto _ : state) {
        // SQLite skips rewriting an identical row, so every write changes it.
        record[change++ % record.size()] ^= 1;
        store.SetString("Saved_Level", record);
        store.Save();
    }
}
BENCHMARK(SetStringDurable)->Arg(4096)->Unit(benchmark::kMicrosecond);

void GetInt(benchmark::State& state) {
    TemporaryFolder folder("korvel-bench");
    SettingsStore store(folder.Path() / "settings.db");
    FillLikeTheGame(store);
    store.SetInt("Level_Number", 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetInt("Level_Number"));
}
BENCHMARK(GetInt);

void GetString(benchmark::State& state) {
    TemporaryFolder folder("korvel-bench");
    SettingsStore store(folder.Path() / "settings.db");
    FillLikeTheGame(store);
    store.SetString("CurrentTileSet", "Fruits");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetString("CurrentTileSet"));
}
BENCHMARK(GetString);

}  // namespace
}  // namespace Korvel::Engine
