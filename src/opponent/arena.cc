// The arena's games, spread over threads that each take the next game number until none is left.
#include "opponent/arena.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "model/game.h"
#include "opponent/mix.h"

namespace opponent {
namespace {

// A game that has not ended after this many hands (only drawn hands could make one) goes to the
// seat ahead; no game of real play comes near it.
constexpr int32_t kMostHands = 1000;

uint64_t Mix(uint64_t a, uint64_t b) {
  return Mix64(a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull);
}

}  // namespace

GameOutcome PlayArenaGame(const ArenaSetup& setup, uint32_t dealSeed, int32_t seatOfA) {
  model::Game game(dealSeed);
  uint64_t decision = 0;
  while (!game.Over() && game.handsPlayed() < kMostHands) {
    game.NewHand();
    while (game.hand().phase() != model::Phase::Ended) {
      const int32_t seat = game.hand().toAct();
      GameSituation situation = setup.rules;
      situation.scores = {game.score(0), game.score(1)};
      const Strength& strength = seat == seatOfA ? setup.a : setup.b;
      const model::Action action = Choose(model::ViewOf(game.hand(), seat), situation, strength,
                                          Mix(dealSeed, decision++));
      // Every strength chooses a legal action; one that did not would end the game here.
      if (!game.Apply(action)) return {game.score(seatOfA) > game.score(1 - seatOfA)};
    }
  }
  GameOutcome outcome;
  outcome.pointsA = game.score(seatOfA);
  outcome.pointsB = game.score(1 - seatOfA);
  outcome.aWon = game.Over() ? game.Winner() == seatOfA : outcome.pointsA > outcome.pointsB;
  outcome.hands = game.handsPlayed();
  return outcome;
}

ArenaResult Summarise(int32_t games, int32_t winsA) {
  ArenaResult result;
  result.games = games;
  result.winsA = winsA;
  if (games <= 0) return result;
  const double n = games;
  const double p = winsA / n;
  constexpr double z = 1.959963984540054;
  const double denominator = 1 + z * z / n;
  const double centre = (p + z * z / (2 * n)) / denominator;
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / denominator;
  result.winRate = p;
  result.low = std::max(0.0, centre - half);
  result.high = std::min(1.0, centre + half);
  const double held = std::clamp(p, 0.5 / n, 1 - 0.5 / n);
  result.elo = -400 * std::log10(1 / held - 1);
  return result;
}

ArenaResult RunArena(const ArenaSetup& setup, const std::function<void(int32_t done)>& progress) {
  const int32_t games = std::max(0, setup.games);
  std::vector<GameOutcome> outcomes(static_cast<size_t>(games));
  std::atomic<int32_t> next{0};
  std::atomic<int32_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  const auto work = [&] {
    for (int32_t i; (i = next++) < games;) {
      const uint32_t dealSeed = static_cast<uint32_t>(Mix(setup.seed, static_cast<uint64_t>(i / 2)));
      outcomes[static_cast<size_t>(i)] = PlayArenaGame(setup, dealSeed, i % 2);
      if (++done == games) {
        const std::lock_guard<std::mutex> lock(mutex);
        finished.notify_all();
      }
    }
  };
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the games run here, one after another.
  work();
#else
  std::vector<std::thread> threads;
  const int32_t jobs = std::clamp(setup.jobs, 1, std::max(1, games));
  for (int32_t j = 0; j < jobs; ++j) threads.emplace_back(work);
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (done < games) {
      finished.wait_for(lock, std::chrono::seconds(1));
      if (progress && done < games) progress(done);
    }
  }
  for (std::thread& thread : threads) thread.join();
#endif
  if (progress) progress(games);

  int32_t winsA = 0;
  ArenaResult totals;
  for (const GameOutcome& outcome : outcomes) {
    winsA += outcome.aWon ? 1 : 0;
    totals.hands += outcome.hands;
    totals.pointsA += outcome.pointsA;
    totals.pointsB += outcome.pointsB;
  }
  ArenaResult result = Summarise(games, winsA);
  result.hands = totals.hands;
  result.pointsA = totals.pointsA;
  result.pointsB = totals.pointsB;
  return result;
}

}  // namespace opponent
