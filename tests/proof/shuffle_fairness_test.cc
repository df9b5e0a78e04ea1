// Intent: show that the deal is not rigged. The table's own shuffle, run over many decks from a
// fixed seed, must put every card in every position about equally often; a chi-square statistic
// over the position x card table says how far it strays. The same statistic is shown to catch the
// classic off-by-one shuffle, so a pass means something.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/random.h"
#include "table_rig.h"

namespace {

constexpr int kCards = 52;
// 400 expected per cell: enough for the off-by-one shuffle's bias to stand far above the noise.
constexpr int kDecks = kCards * 400;

using Counts = std::array<std::array<int, kCards>, kCards>;  // [position][card]

// Upper quantile of chi-square with `df` degrees of freedom at standard-normal `z`
// (Wilson-Hilferty; within a fraction of a percent for the df used here).
double ChiSquareQuantile(double df, double z) {
  const double a = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

double ChiSquare(const std::array<int, kCards>& row, double expected) {
  double sum = 0;
  for (int observed : row) sum += (observed - expected) * (observed - expected) / expected;
  return sum;
}

struct Verdict {
  double table = 0;     // over all cells; each row and column sums to kDecks
  double worstRow = 0;  // the position that strays most
};

Verdict Judge(const Counts& counts) {
  const double expected = static_cast<double>(kDecks) / kCards;
  Verdict v;
  for (const auto& row : counts) {
    const double x = ChiSquare(row, expected);
    v.table += x;
    v.worstRow = std::max(v.worstRow, x);
  }
  return v;
}

// One in ten thousand for the whole table; one in a million for the worst of 52 positions.
const double kTableLimit = ChiSquareQuantile((kCards - 1.0) * (kCards - 1.0), 3.719);
const double kRowLimit = ChiSquareQuantile(kCards - 1.0, 4.753);

// Shuffles `kDecks` decks, each from the deck's own order, and counts where each card lands.
Counts Tally(std::vector<Card*>& order, const std::vector<Card*>& fresh,
             const std::function<void()>& shuffle) {
  Counts counts{};
  for (int deck = 0; deck < kDecks; ++deck) {
    order = fresh;
    shuffle();
    for (int position = 0; position < kCards; ++position) {
      const Card& card = *order[static_cast<size_t>(position)];
      counts[static_cast<size_t>(position)][static_cast<size_t>((card.color - Card::Spade) * 13 + card.value - 1)]++;
    }
  }
  return counts;
}

TEST(ShuffleFairness, EveryCardLandsInEveryPositionEquallyOften) {
  TableRig rig;
  const std::vector<Card*> fresh = rig.cards;
  engine::Seed(20240611);
  const Verdict v = Judge(Tally(rig.desk.DeckForTest(), fresh, [&rig] { rig.desk.RandCard(); }));
  EXPECT_LT(v.table, kTableLimit) << "the deal favours some cards in some positions";
  EXPECT_LT(v.worstRow, kRowLimit) << "one position of the deck is not fairly filled";
  EXPECT_EQ(rig.desk.Deck().size(), fresh.size());
}

TEST(ShuffleFairness, TheTestCatchesTheOffByOneShuffle) {
  // Swapping every card with any card of the whole deck (not only those not yet placed) is the
  // best-known way to get a shuffle subtly wrong; the statistic must reject it.
  TableRig rig;
  const std::vector<Card*> fresh = rig.cards;
  std::mt19937 generator(20240611);
  std::vector<Card*>& order = rig.desk.DeckForTest();
  const Verdict v = Judge(Tally(order, fresh, [&] {
    for (size_t k = 0; k < order.size(); ++k)
      std::swap(order[k], order[generator() % order.size()]);
  }));
  EXPECT_GT(v.table, kTableLimit);
}

}  // namespace
