// The arena's figures: Wilson's interval and the Elo difference from a win count, the same result
// whatever the number of threads, and each deal played once from each seat.
#include <gtest/gtest.h>

#include "opponent/arena.h"

namespace {

using opponent::ArenaSetup;
using opponent::Level;

TEST(Arena, FiguresFromTheWinCount) {
  struct Row {
    int32_t games, wins;
    double rate, low, high, elo;
  };
  const Row rows[] = {
      {100, 50, 0.5, 0.4038, 0.5962, 0},
      {100, 60, 0.6, 0.5020, 0.6906, 70.4},
      {2000, 1400, 0.7, 0.6795, 0.7197, 147.2},
      // No game won: the rate is held half a game above 0 for the Elo figure.
      {10, 0, 0, 0, 0.2775, -511.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.wins) + " of " + std::to_string(row.games));
    const opponent::ArenaResult result = opponent::Summarise(row.games, row.wins);
    EXPECT_DOUBLE_EQ(result.winRate, row.rate);
    EXPECT_NEAR(result.low, row.low, 1e-4);
    EXPECT_NEAR(result.high, row.high, 1e-4);
    EXPECT_NEAR(result.elo, row.elo, 0.1);
  }
}

TEST(Arena, TheSameSeedGivesTheSameResultOnAnyNumberOfThreads) {
  ArenaSetup setup{{Level::Medium, {}}, {Level::Adaptive, {4, 4}}, 24, 9, 1, {}};
  const opponent::ArenaResult alone = opponent::RunArena(setup, {});
  setup.jobs = 5;
  const opponent::ArenaResult shared = opponent::RunArena(setup, {});
  EXPECT_EQ(shared.winsA, alone.winsA);
  EXPECT_EQ(shared.hands, alone.hands);
  EXPECT_EQ(shared.pointsA, alone.pointsA);
  EXPECT_EQ(shared.pointsB, alone.pointsB);
  EXPECT_GT(alone.hands, 24);
}

TEST(Arena, EachDealIsPlayedFromBothSeats) {
  // A strength against itself plays the same game from either seat: whoever won the one lost the
  // other, point for point.
  const ArenaSetup setup{{Level::Hard, {}}, {Level::Hard, {}}, 2, 1, 1, {}};
  for (uint32_t seed : {3u, 4u, 5u}) {
    const opponent::GameOutcome first = opponent::PlayArenaGame(setup, seed, 0);
    const opponent::GameOutcome second = opponent::PlayArenaGame(setup, seed, 1);
    EXPECT_NE(first.aWon, second.aWon) << seed;
    EXPECT_EQ(first.pointsA, second.pointsB) << seed;
    EXPECT_EQ(first.hands, second.hands) << seed;
  }
}

}  // namespace
