// What a seat's view holds, that it hides the other hand and the stock, and that a copy of a
// hand plays on without touching the original.
#include <gtest/gtest.h>

#include "model/seat_view.h"
#include "model_deals.h"

namespace {

using model::Hand;
using model::SeatView;
using model::ViewOf;
using model_test::Deal;
using model_test::Mask;

// The computer's 5D and the stock's QH change places between the two deals: the human sees the
// same game in both.
const Deal kSeen{"AS 2S 3S 4H 5H 6H 9C 9D 9H 8C", "KS KH KC 7H AC 2D 3C 4C 5S 5D", "8D",
                 "2H JC"};
const Deal kOtherHidden{"AS 2S 3S 4H 5H 6H 9C 9D 9H 8C", "KS KH KC 7H AC 2D 3C 4C 5S QH", "8D",
                        "2H JC"};
constexpr const char* kScript = "take, throw 8C, stock, throw 7H";

Hand Played(const Deal& deal) {
  Hand hand;
  hand.Deal(model_test::Arranged(deal, 0), 0);
  EXPECT_TRUE(model_test::Play(hand, kScript));
  return hand;
}

TEST(SeatView, HoldsWhatTheSeatMayKnow) {
  const SeatView view = ViewOf(Played(kSeen), 0);
  EXPECT_EQ(view.own, Mask("AS 2S 3S 4H 5H 6H 9C 9D 9H 8D"));
  ASSERT_EQ(view.pileSize, 2);
  EXPECT_EQ(view.pile[0], model_test::Id("8C"));
  EXPECT_EQ(view.pile[1], model_test::Id("7H"));
  EXPECT_TRUE(view.pileTakeable);
  EXPECT_EQ(view.tookFromPile[0], Mask("8D"));
  EXPECT_EQ(view.tookFromPile[1], 0u);
  EXPECT_EQ(view.threw[0], Mask("8C"));
  EXPECT_EQ(view.threw[1], Mask("7H"));
  EXPECT_EQ(view.stockCount, 30);
  EXPECT_EQ(view.otherCount, 10);
  EXPECT_EQ(view.toAct, 0);
  EXPECT_EQ(cardmask::Count(view.Unseen()), 40);
}

TEST(SeatView, HidesTheOtherHandAndTheStock) {
  const Hand seen = Played(kSeen);
  const Hand otherHidden = Played(kOtherHidden);
  ASSERT_NE(seen.handOf(1), otherHidden.handOf(1));
  EXPECT_EQ(ViewOf(seen, 0), ViewOf(otherHidden, 0));
  // The computer's own view does tell the two apart.
  EXPECT_NE(ViewOf(seen, 1), ViewOf(otherHidden, 1));
}

TEST(SeatView, ACopyPlaysOnAlone) {
  const Hand original = Played(kSeen);
  const SeatView human = ViewOf(original, 0);
  const SeatView computer = ViewOf(original, 1);
  Hand fork = original;
  ASSERT_TRUE(model_test::Play(fork, "pile, throw 8D, stock"));
  EXPECT_NE(ViewOf(fork, 0), human);
  EXPECT_EQ(ViewOf(original, 0), human);
  EXPECT_EQ(ViewOf(original, 1), computer);
  EXPECT_EQ(model_test::Describe(original.LegalActions()), "stock, pile");
}

}  // namespace
