// Intent: measure two strengths against each other over whole games, so a level's place on the
// ladder is a figure anyone can reproduce, not an impression.
//
// Rules kept:
// - Games are played to the target score through the model alone. Games 2k and 2k + 1 share
//   their deals (the same shuffle source): A sits in the first seat of the one and B in the
//   other, so neither strength owes a result to the luck of the cards.
// - Each decision's seed comes from the game's seed and the decision's place in the game, and
//   each game's result is kept by its number: the same seed gives the same figures whatever the
//   number of jobs and whichever thread played which game.
// - The win rate is A's share of the games; the interval is Wilson's at 95%; the Elo difference
//   is read from the win rate, the rate held half a game inside 0 and 1.
// Runs its games on `jobs` threads of its own and reports progress on the caller's thread.
#pragma once

#include <cstdint>
#include <functional>

#include "opponent/opponent.h"

namespace opponent {

struct ArenaSetup {
  Strength a;
  Strength b;
  int32_t games = 0;
  uint32_t seed = 1;
  int32_t jobs = 1;
  GameSituation rules;
};

struct ArenaResult {
  int32_t games = 0;
  int32_t winsA = 0;
  int64_t hands = 0;
  // Game points summed over every game, A's and B's.
  int64_t pointsA = 0;
  int64_t pointsB = 0;
  double winRate = 0;
  double low = 0;
  double high = 0;
  double elo = 0;
};

// The result of one game of A against B with A in seat `seatOfA`.
struct GameOutcome {
  bool aWon = false;
  int32_t hands = 0;
  int32_t pointsA = 0;
  int32_t pointsB = 0;
};
GameOutcome PlayArenaGame(const ArenaSetup& setup, uint32_t dealSeed, int32_t seatOfA);

// Calls `progress(done)` on the caller's thread now and then while the games run (and once at the
// end); `progress` may be empty.
ArenaResult RunArena(const ArenaSetup& setup, const std::function<void(int32_t done)>& progress);

// The figures of `winsA` wins in `games` games.
ArenaResult Summarise(int32_t games, int32_t winsA);

}  // namespace opponent
