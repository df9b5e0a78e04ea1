// The time-free model against the table itself: the same deck order deals the same hands, and a
// hand ended the same way leaves the same hands and scores the same winner, points, bonus and
// deadwood, and passes the next deal to the same seat. The table is the judge here; no figure is
// written down twice.
#include <gtest/gtest.h>

#include "model/hand.h"
#include "scenario_play.h"

namespace {

enum class Ending { Knock, Gin, BigGin };

struct CrossCase {
  const char* name;
  int ender;  // the seat dealt first, which takes the face-up card and ends the hand at once
  Ending ending;
  Deal deal;
  const char* bouns;  // the kind of hand the case is there for
};

const CrossCase kCases[] = {
    {"human knocks, the computer lays off onto a set and a run",
     0,
     Ending::Knock,
     {"4S 4H 4C 7D 8D 9D JS QS KS 2C", "4D TD 6C 6H 6S 2H 3H 5D KH QH", "AD", ""},
     "NO"},
    {"human knocks after a lay-off", 0, Ending::Knock, kHumanKnocksWithLayOff, "NO"},
    {"human knocks and is undercut", 0, Ending::Knock, kHumanKnocksUndercut, "UNDERCUT"},
    {"human goes gin",
     0,
     Ending::Gin,
     {"AS 2S 3S 4H 5H 6H 7H 9C 9D KD", "KS KH KC 2D 3D 4D TD JD QD 5S", "9H", ""},
     "GIN"},
    {"human goes big gin",
     0,
     Ending::BigGin,
     {"AS 2S 3S 4H 5H 6H 7H 9C 9D 9H", "KS KH KC 2D 3D 4D TD JD QD 8S", "4S", ""},
     "BIGGIN"},
    {"computer goes gin",
     1,
     Ending::Gin,
     {"AS AH 3S 3H 5S 5H 8C 8D TC TS", "2C 3C 4C 5C 7S 7H 7D JH QH 9S", "KH", ""},
     "GIN"},
    {"computer knocks with 2 and is undercut by 2",
     1,
     Ending::Knock,
     {"AS AH AC 2H 3H 4H 6D 7D 8D 2C", "AD 2D 3D 6S 6H 6C 9H 9S 4C 2S", "9C", ""},
     "UNDERCUT"},
    {"computer goes big gin",
     1,
     Ending::BigGin,
     {"AS 2S 3S 4H 5H 6H 7H 8H 4C 8C", "KS KH KC 2D 3D 4D 5D TD JD QD", "KD", ""},
     "BIGGIN"},
};

model::CardId IdOf(const Card* card) { return model::IdOf(*card); }

CardMask MaskOf(const std::vector<Card*>& cards) { return cardmask::Of(cards); }

// The model's hand dealt from the table's own deck order, as it lay when the table dealt.
model::Hand ModelOfDeal(const GameDesk& desk) {
  model::DeckOrder order{};
  for (size_t i = 0; i < order.size(); ++i) order[i] = IdOf(desk.Deck()[i]);
  model::Hand hand;
  hand.Deal(order, desk.First());
  return hand;
}

bool Dealt(const TableRig& rig) {
  return rig.desk.PileTop() != nullptr && rig.desk.Seat(0).handCard.size() == 10 &&
         rig.desk.Seat(1).handCard.size() == 10;
}

TEST(ModelCross, ATableShuffleDealsAsTheModelDoes) {
  for (uint32_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    engine::Seed(seed);
    TableRig rig;
    rig.StartGame();
    ASSERT_TRUE(rig.RunUntil([&] { return Dealt(rig); }, 10));
    const model::Hand hand = ModelOfDeal(rig.desk);
    EXPECT_EQ(hand.handOf(0), MaskOf(rig.desk.Seat(0).handCard));
    EXPECT_EQ(hand.handOf(1), MaskOf(rig.desk.Seat(1).handCard));
    ASSERT_EQ(hand.pileSize(), 1);
    EXPECT_EQ(hand.pile()[0], IdOf(rig.desk.PileTop()));
    EXPECT_EQ(hand.stockCount(), rig.desk.StockCount());
  }
}

TEST(ModelCross, EveryEndingScoresAsTheTableScoresIt) {
  for (const CrossCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    KnockAtOnce(rig);
    StartArranged(rig, c.deal, c.ender);
    ASSERT_TRUE(rig.RunUntil([&] { return Dealt(rig); }, 10));
    model::Hand hand = ModelOfDeal(rig.desk);

    const TableControls& controls = rig.table.controls;
    if (c.ender == GameDesk::Myself) {
      engine::Button* control = c.ending == Ending::Knock ? controls.btnKnock
                                : c.ending == Ending::Gin ? controls.btnGin
                                                          : controls.btnBigGin;
      const char* handler = c.ending == Ending::Knock ? "OnKnockBtn"
                            : c.ending == Ending::Gin ? "OnGinBtn"
                                                      : "OnBigGinBtn";
      ASSERT_GE(TakeFaceUpAndPress(rig, control, handler), 0);
    }
    FinishHand(rig);

    const model::ActionKind ending = c.ending == Ending::Knock ? model::ActionKind::Knock
                                     : c.ending == Ending::Gin ? model::ActionKind::Gin
                                                               : model::ActionKind::BigGin;
    ASSERT_TRUE(hand.Apply({model::ActionKind::TakeOffer}));
    ASSERT_TRUE(hand.Apply({ending}));
    const model::HandResult& result = hand.result();
    EXPECT_EQ(rig.desk.Seat(result.winner).winPoint, result.points);
    EXPECT_STREQ(ScoreSheet::BounsName(result.bouns), c.bouns);
    EXPECT_EQ(rig.Count({{"event", "hand"}, {"bouns", c.bouns}}), 1);
    EXPECT_EQ(1 - result.winner, rig.desk.First());
    for (int seat = 0; seat < 2; ++seat) {
      EXPECT_EQ(result.deadwood[static_cast<size_t>(seat)], rig.desk.Seat(seat).curDeadwook)
          << "seat " << seat;
      EXPECT_EQ(hand.handOf(seat), MaskOf(rig.desk.Seat(seat).handCard)) << "seat " << seat;
    }
  }
}

}  // namespace
