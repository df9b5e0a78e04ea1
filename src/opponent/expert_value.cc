// The game-chance table: a seat's chance of winning from every pair of scores below the target,
// each next hand won by either seat alike, for points spread as below.
#include "opponent/expert_value.h"

#include <algorithm>
#include <vector>

#include "model/game.h"

namespace opponent {
namespace {

constexpr int32_t kTarget = model::Game::kTargetScore;

// How the points of a won hand spread when both seats play the Expert's playout policy (4,000
// hands, in steps of five points; no hand of them was drawn): a point value and how often a
// won hand scores it.
struct Share {
  int32_t points;
  double often;
};
constexpr std::array<Share, 13> kSpread{{{2, 0.075}, {7, 0.158}, {12, 0.172}, {17, 0.142},
                                         {22, 0.116}, {27, 0.103}, {32, 0.068}, {37, 0.050},
                                         {42, 0.037}, {47, 0.027}, {52, 0.021}, {57, 0.015},
                                         {67, 0.016}}};

struct ChanceTable {
  // chance[own][other] for scores below the target.
  std::vector<double> chance;

  ChanceTable() : chance(static_cast<size_t>(kTarget * kTarget)) {
    double total = 0;
    for (const Share& share : kSpread) total += share.often;
    // Higher scores first: every hand adds points, so each entry needs only entries above it.
    for (int32_t own = kTarget - 1; own >= 0; --own) {
      for (int32_t other = kTarget - 1; other >= 0; --other) {
        double sum = 0;
        for (const Share& share : kSpread) {
          sum += share.often * (At(own + share.points, other) + At(own, other + share.points));
        }
        chance[Index(own, other)] = sum / (2 * total);
      }
    }
  }

  static size_t Index(int32_t own, int32_t other) {
    return static_cast<size_t>(own * kTarget + other);
  }
  double At(int32_t own, int32_t other) const {
    if (own >= kTarget) return 1.0;
    if (other >= kTarget) return 0.0;
    return chance[Index(own, other)];
  }
};

}  // namespace

double GameChance(int32_t own, int32_t other) {
  static const ChanceTable table;
  return table.At(std::max(own, 0), std::max(other, 0));
}

double HandWorth(const model::HandResult& result, int32_t seat,
                 const std::array<int32_t, model::kSeats>& scores) {
  std::array<int32_t, model::kSeats> after = scores;
  if (result.winner >= 0) after[result.winner] += result.points;
  return GameChance(after[seat], after[1 - seat]);
}

}  // namespace opponent
