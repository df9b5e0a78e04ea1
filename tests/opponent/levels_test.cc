// Each fixed level's own choices on hands made to show them: the pile card that helps only once
// the melds move, the card the other seat is collecting, when each level knocks, and the
// beginner's overlooked pickups.
#include <gtest/gtest.h>

#include "model/seat_view.h"
#include "model_deals.h"
#include "opponent/opponent.h"

namespace {

using model::Action;
using model::ActionKind;
using model_test::Mask;
using opponent::Level;

// The computer's view at the end of its turn, holding `own`, the stock of a hand under way.
model::SeatView DiscardView(const char* own, int32_t otherDiscards) {
  model::SeatView view;
  view.seat = view.toAct = model::kComputer;
  view.phase = model::Phase::Discard;
  view.own = Mask(own);
  view.stockCount = 20;
  view.otherCount = 10;
  view.outCount = {otherDiscards, otherDiscards};
  return view;
}

Action Chosen(const model::SeatView& view, Level level, uint64_t seed = 1) {
  return opponent::Choose(view, {}, {level, {}}, seed);
}

TEST(Levels, TakeAPileCardThatHelpsOnceTheMeldsAreArrangedAgain) {
  // Four fives and a diamond run: the 6H runs with 5H and 7H once the fives are three, leaving
  // 2C 3C and 2 after the throw.
  const model_test::Deal deal{"KS KH QC JS 9S 8H 4D 2S 6D AC", "5S 5H 5C 5D 9D TD JD 2C 3C 7H",
                              "6H"};
  for (const Level level : {Level::Medium, Level::Hard, Level::Expert}) {
    SCOPED_TRACE(opponent::LevelName(level));
    model::Hand hand;
    hand.Deal(model_test::Arranged(deal, model::kComputer), model::kComputer);
    const Action take = Chosen(model::ViewOf(hand, model::kComputer), level);
    ASSERT_EQ(take.kind, ActionKind::TakeOffer);
    ASSERT_TRUE(hand.Apply(take));
    // A knock or a discard: either way the hand keeps 2 in deadwood.
    ASSERT_TRUE(hand.Apply(Chosen(model::ViewOf(hand, model::kComputer), level)));
    EXPECT_EQ(model::TurnEndOf(hand.handOf(model::kComputer), model::kNoCard).deadwood, 2);
  }
}

TEST(Levels, HardKeepsBackTheCardTheOtherSeatIsCollecting) {
  // Three runs, and 7C and 8D loose late in the hand (no knock): the 8D is the higher card to be
  // rid of, unless the other seat took two eights from the pile.
  model::SeatView view = DiscardView("AS 2S 3S 4H 5H 6H JD QD KD 7C 8D", 6);
  EXPECT_EQ(Chosen(view, Level::Hard), (Action{ActionKind::Discard, model_test::Id("8D")}));
  view.tookFromPile[model::kHuman] = Mask("8S 8H");
  EXPECT_EQ(Chosen(view, Level::Hard), (Action{ActionKind::Discard, model_test::Id("7C")}));
}

TEST(Levels, WhenEachLevelKnocks) {
  // A knock leaves 7: the 7C once the KC is thrown.
  const char* hand = "AS 2S 3S 4H 5H 6H JD QD KD 7C KC";
  struct Row {
    Level level;
    int32_t otherDiscards;
    bool knocks;
  };
  const Row rows[] = {
      {Level::Easy, 0, true},    {Level::Easy, 12, true},   {Level::Medium, 0, true},
      {Level::Medium, 12, true}, {Level::Hard, 0, true},    {Level::Hard, 4, false},
      {Level::Hard, 12, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(opponent::LevelName(row.level)) + " after " +
                 std::to_string(row.otherDiscards) + " discards");
    const model::SeatView view = DiscardView(hand, row.otherDiscards);
    ASSERT_EQ(model_test::Describe(model::LegalActions(view)).find("knock") != std::string::npos, true);
    EXPECT_EQ(Chosen(view, row.level).kind == ActionKind::Knock, row.knocks);
  }
}

TEST(Levels, EasyOverlooksSomePickupsButNeverGinAndTakesNoUselessCard) {
  struct Row {
    const char* what;
    const char* own;
    const char* offered;
    int least, most;  // takes out of 100 seeds
  };
  const Row rows[] = {
      {"a set with the loose nines", "AS 2S 3S 4H 5H 6H 9D 9H KC 2D", "9C", 40, 95},
      {"gin, throwing the KC", "AS 2S 3S 4H 5H 6H 7H 9D 9H KC", "9C", 100, 100},
      {"no help", "AS 2S 3S 4H 5H 6H 9D 9H KC 2D", "QS", 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    model::SeatView view = DiscardView(row.own, 0);
    view.phase = model::Phase::Draw;
    view.pileTakeable = true;
    view.pileSize = 1;
    view.pile[0] = model_test::Id(row.offered);
    int takes = 0;
    for (uint64_t seed = 0; seed < 100; ++seed)
      takes += Chosen(view, Level::Easy, seed).kind == ActionKind::TakePile ? 1 : 0;
    EXPECT_GE(takes, row.least);
    EXPECT_LE(takes, row.most);
  }
}

}  // namespace
