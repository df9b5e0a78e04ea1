// Whole games of random legal play: after every action each card is in exactly one place, the
// hands hold 10 or 11 cards, the drawn-hand rule holds for each seat, and the scores are the sum
// of the hands' points.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "model/game.h"
#include "model_deals.h"

namespace {

using model::Ending;
using model::Game;
using model::Hand;
using model::Phase;

// One bit per card, in the low kDeckSize bits. The 1 is a CardMask because a plain int is too
// narrow for the shift.
constexpr CardMask kAllCards = (CardMask{1} << model::kDeckSize) - 1;

// Adds up the stock, the pile and both hands. The overlap check finds a card held twice, and
// comparing the union with the full mask finds one that was lost.
void CheckCardsInOnePlace(const Hand& hand) {
  CardMask seen = 0;
  int32_t count = 0;
  const auto add = [&](CardMask mask) {
    EXPECT_EQ(seen & mask, 0u) << "a card in two places";
    seen |= mask;
    count += cardmask::Count(mask);
  };
  for (int32_t i = 0; i < hand.stockCount(); ++i) add(cardmask::Bit(hand.stock()[i]));
  for (int32_t i = 0; i < hand.pileSize(); ++i) add(cardmask::Bit(hand.pile()[i]));
  add(hand.handOf(0));
  add(hand.handOf(1));
  EXPECT_EQ(seen, kAllCards);
  EXPECT_EQ(count, model::kDeckSize);
}

void CheckHandSizes(const Hand& hand) {
  for (int32_t seat = 0; seat < model::kSeats; ++seat) {
    // A seat holds an eleventh card between its draw and its throw. Big gin ends the hand without
    // a throw, so its ender keeps eleven, while a knock or gin has thrown one and is back to ten.
    const bool holdsEleven = (hand.phase() == Phase::Discard && hand.toAct() == seat) ||
                             (hand.phase() == Phase::Ended &&
                              hand.result().ending == Ending::BigGin && hand.result().ender == seat);
    EXPECT_EQ(cardmask::Count(hand.handOf(seat)), holdsEleven ? 11 : 10) << "seat " << seat;
  }
}

TEST(Playout, RandomGamesKeepEveryRule) {
  // A fixed seed makes the choices the same on each run, so a failure can be repeated; the trace
  // names the game.
  engine::Random choice(7);
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Game game(seed);
    std::array<int32_t, 2> expected{};
    int32_t expectedFirst = model::kHuman;
    while (!game.Over()) {
      EXPECT_EQ(game.first(), expectedFirst);
      game.NewHand();
      while (game.hand().phase() != Phase::Ended) {
        const Hand& hand = game.hand();
        // With fewer than 3 cards left the hand must end as drawn before the human gets to draw.
        // The computer has no such limit, so only the human's turn is checked.
        if (hand.phase() == Phase::Draw && hand.toAct() == model::kHuman) {
          EXPECT_GE(hand.stockCount(), 3);
        }
        const model::ActionList legal = hand.LegalActions();
        // Stops the test here, since an empty list offers nothing to pick and the hand could never
        // end.
        ASSERT_GT(legal.size, 0);
        for (const model::Action& action : legal) EXPECT_TRUE(hand.IsLegal(action));
        const model::Action action = legal.items[static_cast<size_t>(choice.Range(0, legal.size))];
        // Read before Apply, because hand refers to the live hand inside game and the seat to act
        // may change with the action.
        const int32_t actor = hand.toAct();
        ASSERT_TRUE(game.Apply(action)) << model_test::Describe(action);
        CheckCardsInOnePlace(game.hand());
        CheckHandSizes(game.hand());
        if (game.hand().phase() == Phase::Ended && game.hand().result().ending == Ending::Drawn) {
          // Drawn only where the table draws it: at the human's draw with under 3 cards left, after
          // the computer's turn, which still draws from 2 or 1.
          EXPECT_EQ(game.hand().toAct(), model::kHuman);
          EXPECT_LT(game.hand().stockCount(), 3);
          EXPECT_EQ(actor, model::kComputer);
        }
      }
      const model::HandResult& result = game.hand().result();
      if (result.ending != Ending::Drawn) {
        EXPECT_GE(result.points, 0);
        expected[static_cast<size_t>(result.winner)] += result.points;
        // The loser is dealt first in the next hand. A drawn hand leaves the order, like the
        // scores, as it was.
        expectedFirst = 1 - result.winner;
        const bool undercut = result.bouns == HandBonus::UNDERCUT;
        // The hand goes to whoever ended it, except in an undercut, where the other seat wins.
        EXPECT_EQ(result.winner == result.ender, !undercut);
        if (result.ending == Ending::Knock && !undercut) {
          EXPECT_LE(result.deadwood[result.ender], model::kKnockLimit);
          // A plain knock scores the difference in deadwood: a knocker with 8 against 30 gets 22.
          EXPECT_EQ(result.points, result.deadwood[1 - result.ender] - result.deadwood[result.ender]);
        }
        if (result.ending == Ending::Gin || result.ending == Ending::BigGin) {
          EXPECT_EQ(result.deadwood[result.ender], 0);
          EXPECT_EQ(result.laidOff, 0u);
        }
      } else {
        EXPECT_EQ(result.points, 0);
      }
      EXPECT_EQ(game.score(0), expected[0]);
      EXPECT_EQ(game.score(1), expected[1]);
    }
    // The game ends as soon as one seat reaches the target, so the other must still be below it.
    EXPECT_GE(game.score(game.Winner()), Game::kTargetScore);
    EXPECT_LT(game.score(1 - game.Winner()), Game::kTargetScore);
  }
}

TEST(Playout, TheSameSeedDealsTheSameGame) {
  Game a(42), b(42), c(43);
  // Hands are dealt in a row without being played, so equality must hold for later deals of a seed
  // as well as the first.
  for (int hand = 0; hand < 3; ++hand) {
    a.NewHand();
    b.NewHand();
    c.NewHand();
    EXPECT_EQ(a.hand().handOf(0), b.hand().handOf(0));
    EXPECT_EQ(a.hand().handOf(1), b.hand().handOf(1));
    EXPECT_NE(a.hand().handOf(0), c.hand().handOf(0));
  }
}

}  // namespace
