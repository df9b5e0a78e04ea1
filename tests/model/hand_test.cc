// The hand's legal actions through every phase, played from named deals.
#include <gtest/gtest.h>

#include "model/hand.h"
#include "model_deals.h"

namespace {

using model::Hand;
using model::Phase;
using model_test::Deal;

// The human's melds are spades and hearts with a set of nines; the computer holds a set of kings.
const Deal kKnockDeal{"AS 2S 3S 4H 5H 6H 9C 9D 9H 8C", "KS KH KC 7H AC 2D 3C 4C 5S 5D", "8D",
                      "KD 2H"};
// With 9H the hand melds as AS 2S 3S, 4H to 7H and three nines, ten cards in all, so throwing KD
// leaves no deadwood.
const Deal kGinDeal{"AS 2S 3S 4H 5H 6H 7H 9C 9D KD", "KS KH KC 2D 3D 4D TD JD QD 5S", "9H"};
// Here 4S lengthens the spade run, so all eleven cards are melded and none is left to throw.
const Deal kBigGinDeal{"AS 2S 3S 4H 5H 6H 7H 9C 9D 9H", "KS KH KC 2D 3D 4D TD JD QD 8S", "4S"};

// A row plays script from the deal and then compares the phase, the seat to act and the legal
// actions. The words in legal must match Describe exactly, order included.
struct LegalCase {
  const char* name;
  const Deal* deal;
  int32_t first;
  const char* script;
  Phase phase;
  int32_t toAct;
  const char* legal;
};

// After taking 8D the first deal has both black and red eights outside its melds. 8D was just
// taken and must stay, so 8C is the one throw, and it leaves 8 points to knock with. After drawing
// KD instead, throwing KD leaves 8C, again 8.
const LegalCase kLegal[] = {
    {"the face-up card is offered to the seat dealt first", &kKnockDeal, 0, "", Phase::Offer, 0,
     "take, pass"},
    {"a pass offers it to the other seat", &kKnockDeal, 0, "pass", Phase::Offer, 1, "take, pass"},
    {"two passes: the first seat draws, the pile no longer to be taken", &kKnockDeal, 0,
     "pass, pass", Phase::Draw, 0, "stock"},
    {"two passes with the computer first: it draws from the stock", &kKnockDeal, 1, "pass, pass",
     Phase::Draw, 1, "stock"},
    {"the taken card stays, melds stay; knock with 8 is offered", &kKnockDeal, 0, "take",
     Phase::Discard, 0, "throw 8C, knock"},
    {"the second seat takes the card after a pass", &kKnockDeal, 1, "pass, take", Phase::Discard,
     0, "throw 8C, knock"},
    {"a card drawn from the stock may be thrown at once", &kKnockDeal, 0, "pass, pass, stock",
     Phase::Discard, 0, "throw 8C, throw KD, knock"},
    {"a throw offers the pile to the other seat", &kKnockDeal, 0, "take, throw 8C", Phase::Draw, 1,
     "stock, pile"},
    {"a card taken from the pile may not be thrown in the same turn", &kKnockDeal, 0,
     "take, throw 8C, pile", Phase::Discard, 1, "throw AC, throw 2D, throw 3C, throw 4C, throw 5S, "
     "throw 5D, throw 7H"},
    {"gin is offered instead of a knock", &kGinDeal, 0, "take", Phase::Discard, 0,
     "throw KD, gin"},
    {"big gin leaves nothing to throw", &kBigGinDeal, 0, "take", Phase::Discard, 0, "big gin"},
    {"the ending closes the hand", &kKnockDeal, 0, "take, knock", Phase::Ended, 0, ""},
};

TEST(HandRules, LegalActionsThroughThePhases) {
  for (const LegalCase& c : kLegal) {
    SCOPED_TRACE(c.name);
    Hand hand;
    // Both calls need the same first seat, since Arranged lays the cards out for that seat being
    // served first.
    hand.Deal(model_test::Arranged(*c.deal, c.first), c.first);
    // A script that stops early would leave the hand in some other phase, so the comparisons below
    // would mean nothing.
    ASSERT_TRUE(model_test::Play(hand, c.script));
    EXPECT_EQ(hand.phase(), c.phase);
    EXPECT_EQ(hand.toAct(), c.toAct);
    EXPECT_EQ(model_test::Describe(hand.LegalActions()), c.legal);
  }
}

TEST(HandRules, IllegalActionsChangeNothing) {
  Hand hand;
  hand.Deal(model_test::Arranged(kKnockDeal, 0), 0);
  ASSERT_TRUE(model_test::Play(hand, "take"));
  // A full copy taken before the attempts gives the state that each refusal must leave in place.
  const Hand before = hand;
  // Passing and drawing belong to phases already over. 8D was just taken, 9C is part of a meld, KS
  // is in the other hand, and the 8 left over rules out both kinds of gin.
  for (const char* word : {"pass", "stock", "pile", "throw 8D", "throw 9C", "throw KS", "gin",
                           "big gin"}) {
    EXPECT_FALSE(hand.Apply(model_test::ActionNamed(word))) << word;
  }
  EXPECT_EQ(model_test::Describe(hand.LegalActions()), model_test::Describe(before.LegalActions()));
  EXPECT_EQ(hand.handOf(0), before.handOf(0));
  EXPECT_EQ(hand.pileSize(), before.pileSize());
}

TEST(HandRules, TheDealAndTheFaceUpCard) {
  Hand hand;
  // Dealing to seat 1 first shows that the hands follow the seat and not the order of dealing.
  hand.Deal(model_test::Arranged(kKnockDeal, 1), 1);
  EXPECT_EQ(hand.handOf(0), model_test::Mask(kKnockDeal.human));
  EXPECT_EQ(hand.handOf(1), model_test::Mask(kKnockDeal.computer));
  ASSERT_EQ(hand.pileSize(), 1);
  EXPECT_EQ(hand.pile()[0], model_test::Id("8D"));
  // Twenty cards in the hands and one face up leave 52 - 21 = 31 in the stock. Its top is the last
  // index, 30, where the first named stock card lies.
  EXPECT_EQ(hand.stockCount(), 31);
  EXPECT_EQ(hand.stock()[30], model_test::Id("KD"));
}

}  // namespace
