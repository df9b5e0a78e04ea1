// How many whole hands per second the table plays through its real flow: the deal, the offer,
// the turns with the human's seat played by taps and drags, the show-down, the score sheet and
// Continue, jumping from one due step to the next as `gin-rummy sim` does. The label carries the
// checksum of a seeded run (every hand's winner, points and kind): a change that alters play
// shows in it, one that only speeds the table up does not.
#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "engine/headless_host.h"
#include "engine/random.h"
#include "engine/store.h"
#include "presentation/card_table.h"
#include "scoring/setting.h"
#include "table/table_sim.h"

namespace {

constexpr uint32_t kSeed = 1;
constexpr int kGames = 20;

SimSummary PlayGames() {
  engine::MemoryStore store;
  Setting::UseStore(store);
  engine::Random::Global().Seed(kSeed);
  engine::HeadlessHost host;
  CardTable cardTable(*host.GetWorld().Root().AddChild<engine::Node>("Cards"));
  std::vector<Card*> cards;
  for (Card& card : cardTable.GetDeck().Cards()) cards.push_back(&card);
  SimOptions options;
  options.games = kGames;
  return RunTableSim(host, cards, options);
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
