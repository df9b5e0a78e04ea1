// How many whole hands per second the game screen plays through its real flow: the deal, the
// offer, the turns with the human's seat played by taps and drags, the show-down, the score sheet
// and Continue, jumping from one due step to the next as `gin-rummy sim` does. The label carries the
// checksum of a seeded run (every hand's winner, points and kind): a change that alters play
// shows in it, one that only speeds the table up does not. It is the checksum `gin-rummy sim --games
// 20 --seed 1` prints.
#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "app/table_sim.h"
#include "engine/random.h"
#include "engine/store.h"
#include "records/setting.h"

namespace {

constexpr uint32_t kSeed = 1;
constexpr int kGames = 20;

SimSummary PlayGames() {
  engine::MemoryStore store;
  const Setting settings(store);
  engine::Random::Global().Seed(kSeed);
  // As `gin-rummy sim` plays: the game's services with its shipped settings, the analytics in a
  // folder of the bench's own.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "gin-rummy-bench";
  std::filesystem::create_directories(data);
  SimOptions options;
  options.games = kGames;
  options.services.settings = &settings;
  return RunTableSimWithGameServices(options, {data, GIN_CONFIG_FOLDER});
}

void BM_WholeHands(benchmark::State& state) {
  int64_t hands = 0;
  SimSummary last;
  for (auto _ : state) {
    last = PlayGames();
    hands += last.hands;
    if (!last.violation.empty()) {
      state.SkipWithError(last.violation.c_str());
      return;
    }
  }
  state.counters["hands"] =
      benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
  state.counters["handsPerRun"] = last.hands;
  char label[64];
  std::snprintf(label, sizeof label, "seed %u, checksum %016" PRIx64, kSeed, last.checksum);
  state.SetLabel(label);
}
BENCHMARK(BM_WholeHands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
