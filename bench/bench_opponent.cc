// How long the Expert thinks: each iteration is one decision, on positions taken from seeded
// games that the playout policy plays (every phase: the offer, draws, throws, knocks), in turn.
// The time is per decision on one core; `positions` is how many there are to go round.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "model/game.h"
#include "opponent/expert.h"
#include "opponent/expert_playout.h"

namespace {

struct Position {
  model::SeatView view;
  opponent::GameSituation game;
};

// Every fifth decision of the first hands of a few seeded games.
std::vector<Position> Positions() {
  std::vector<Position> positions;
  int32_t step = 0;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    model::Game game(seed);
    for (int32_t hands = 0; hands < 3 && !game.Over(); ++hands) {
      game.NewHand();
      while (game.hand().phase() != model::Phase::Ended) {
        const model::Hand& hand = game.hand();
        if (step++ % 5 == 0) {
          Position position{model::ViewOf(hand, hand.toAct()), {}};
          position.game.scores = {game.score(0), game.score(1)};
          positions.push_back(position);
        }
        game.Apply(opponent::PlayoutChoice(hand));
      }
    }
  }
  return positions;
}

void BM_ExpertDecision(benchmark::State& state) {
  const std::vector<Position> positions = Positions();
  size_t next = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    const Position& position = positions[next];
    next = (next + 1) % positions.size();
    benchmark::DoNotOptimize(opponent::ChooseExpert(position.view, position.game, seed++));
  }
  state.counters["positions"] = static_cast<double>(positions.size());
}

}  // namespace

BENCHMARK(BM_ExpertDecision)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
