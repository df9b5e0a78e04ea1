// How fast the model plays whole hands: each iteration shuffles the deck with the table's shuffle
// (fixed seed), deals, and plays random legal actions until the hand ends. items_per_second is
// hands per second on one core; the counters are the mean actions and points of a hand, which a
// change of the rules moves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

#include "cards/shuffle.h"
#include "engine/random.h"
#include "model/hand.h"

namespace {

// A cheap source for the choice among legal actions, so the figure is the model's own time.
struct XorShift {
  uint64_t state;
  uint32_t Below(uint32_t n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(((state >> 32) * n) >> 32);
  }
};

void BM_RandomHands(benchmark::State& state) {
  engine::Random shuffle(1);
  XorShift choice{0x9E3779B97F4A7C15ull};
  model::DeckOrder order = model::FreshDeck();
  model::Hand hand;
  int64_t hands = 0, actions = 0, points = 0;
  for (auto _ : state) {
    ShuffleInPlace(std::span<model::CardId>(order), shuffle);
    hand.Deal(order, static_cast<int32_t>(hands & 1));
    while (hand.phase() != model::Phase::Ended) {
      const model::ActionList legal = hand.LegalActions();
      hand.Apply(legal.items[choice.Below(static_cast<uint32_t>(legal.size))]);
      ++actions;
    }
    points += hand.result().points;
    ++hands;
  }
  state.SetItemsProcessed(hands);
  state.counters["actions"] = benchmark::Counter(static_cast<double>(actions),
                                                 benchmark::Counter::kAvgIterations);
  state.counters["points"] = benchmark::Counter(static_cast<double>(points),
                                                benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_RandomHands);
BENCHMARK_MAIN();
