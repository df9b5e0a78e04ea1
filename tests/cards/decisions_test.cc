#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/player.h"
#include "test_hands.h"

namespace {

const float kLevels[] = {Setting::Level1, Setting::Level2, Setting::Level3, Setting::Level4,
                         Setting::Level5};

class Decisions : public ::testing::Test {
 protected:
  void Evaluate(const std::string& hand) {
    seat.handCard = Hand(deck, hand);
    seat.GetBestCardSorting(seat.handCard);
  }
  Deck deck;
  Player seat;
};

TEST_F(Decisions, DiscardKeepsThePairOfKings) {
  Evaluate("2S 3S 4S 6D 7D 8D AH 5H 9C KS KD");
  ASSERT_EQ(GroupsText(seat.myCard), "2S 3S 4S | 6D 7D 8D | AH 5H 9C KS KD");
  // What each removal leaves: AH, 5H, 9C, KS, KD.
  const float expected[] = {-32.5f, -28.5f, -24.5f, -25.0f, -25.0f};
  for (size_t i = 0; i < 5; ++i) {
    auto copy = seat.myCard;
    copy.back().erase(copy.back().begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_EQ(Player::GetMaxCardScore(copy), expected[i]) << i;
  }
  EXPECT_EQ(CardName(*seat.GetOutCard()), "9C");
}

TEST_F(Decisions, TiesGoToTheLaterCardAndTheJustTakenCardStays) {
  Evaluate("2S 3S 4S 6D 7D 8D 9C TH JS QC KD");
  // Removing any of the four ten-point cards scores the same: the last of them is chosen.
  EXPECT_EQ(CardName(*seat.GetOutCard()), "KD");
  One(deck, "KD")->isJustGet = true;
  EXPECT_EQ(CardName(*seat.GetOutCard()), "QC");
}

struct OfferCase {
  const char* name;
  const char* hand;
  const char* offered;
  float highestLevelTaking;  // below Level1: never taken
};

class Offers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offers, TakenUpToALevel) {
  const OfferCase& c = GetParam();
  Deck deck;
  Player seat;
  seat.handCard = Hand(deck, c.hand);
  seat.GetBestCardSorting(seat.handCard);
  for (float level : kLevels) {
    seat.AIScore = level;
    const bool taken = level <= c.highestLevelTaking;
    EXPECT_EQ(seat.NeedCard(One(deck, c.offered)), taken) << "AIScore " << level;
    EXPECT_EQ(seat.NeedPass(One(deck, c.offered)), !taken) << "AIScore " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, Offers,
    ::testing::Values(
        // Swapped for the 9C the king gains 0.5.
        OfferCase{"KingPairsUp", "2S 3S 4S 6D 7D 8D AH 5H 9C KS", "KD", Setting::Level1},
        // Swaps gain -1.5, 2.5, 6.5 and 7.5.
        OfferCase{"LowCardSavesPoints", "2S 3S 4S 6D 7D 8D AH 5H 9C KS", "3H", Setting::Level4},
        OfferCase{"CompletesASetOfThree", "2S 3S 4S 9H TH JH 7C 7D KS QC", "7H", Setting::Level5},
        OfferCase{"CompletesARunFromBelow", "2S 3S 4S 9H TH JH 5C 6C KS QD", "4C", Setting::Level5},
        OfferCase{"CompletesARunInTheGap", "2S 3S 4S 9H TH JH 5C 7C KS QD", "6C", Setting::Level5},
        OfferCase{"ExtendsARunBelow", "2S 3S 4S 9H TH JH 5C 8D KS QD", "8H", Setting::Level5},
        OfferCase{"ExtendsARunAbove", "2S 3S 4S 9H TH JH 5C 8D KS QD", "5S", Setting::Level5},
        OfferCase{"MatchesASet", "2S 3S 4S 9H 9C 9D 5C 8D KS QD", "9S", Setting::Level5},
        // A king in place of any low card only adds points.
        OfferCase{"UselessHighCard", "2S 3S 4S 6D 7D 8D AH 2H 3C 4D", "KC", Setting::Level1 - 1}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(Decisions, GinAndBigGin) {
  Evaluate("AS 2S 3S 4S 5H 5C 5D 9C TC JC QC");
  EXPECT_TRUE(seat.CanBigGin());
  Evaluate("AS 2S 3S 5H 5C 5D 9C TC JC QC KH");
  EXPECT_FALSE(seat.CanBigGin());
  EXPECT_TRUE(seat.CanGin());
  // Two deadwood cards are no gin, even at 3 points.
  Evaluate("AS 2S 3S 5H 5C 5D 9C TC JC AH 2D");
  EXPECT_EQ(seat.curDeadwook, 3);
  EXPECT_FALSE(seat.CanGin());
  EXPECT_TRUE(seat.CanKnock(10));
}

struct KnockCase {
  float aiMode;
  int32_t outCount;
  int32_t leftAfterDiscard;  // deadwood once the king is thrown
  bool knocks;
};

TEST(Knock, ThresholdFollowsLevelAndDiscards) {
  Deck deck;
  Player seat;
  // A low card of each value, plus the king that the knock throws away.
  const char* lowCard[] = {"", "AH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "TH"};
  const KnockCase cases[] = {
      {Setting::Level1, 4, 10, true},  {Setting::Level1, 3, 1, false},  // not before 4 discards
      {Setting::Level2, 4, 9, true},   {Setting::Level2, 4, 10, false},
      {Setting::Level3, 4, 8, true},   {Setting::Level3, 4, 9, false},
      {Setting::Level4, 4, 8, true},   {Setting::Level4, 4, 9, false},
      {Setting::Level4, 10, 8, true},  {Setting::Level4, 11, 5, true},   {Setting::Level4, 11, 6, false},
      {Setting::Level5, 5, 8, true},   {Setting::Level5, 6, 5, true},    {Setting::Level5, 6, 6, false},
      {Setting::Level5, 8, 5, true},   {Setting::Level5, 9, 2, true},    {Setting::Level5, 9, 3, false},
      {3.0f, 4, 10, true},  // a value that is no level knocks at 10
  };
  for (const KnockCase& c : cases) {
    seat.handCard = Hand(deck, std::string("2S 3S 4S 6D 7D 8D 9C TC JC ") + lowCard[c.leftAfterDiscard] +
                                   " KS");
    seat.GetBestCardSorting(seat.handCard);
    seat.AIMode = c.aiMode;
    seat.outCount = c.outCount;
    EXPECT_EQ(seat.NeedKnock(10, 3), c.knocks)
        << "AIMode " << c.aiMode << " outCount " << c.outCount << " left " << c.leftAfterDiscard;
  }
  // The remote setting moves the earliest knock; early in the hand even Level5 knocks at 10.
  ASSERT_EQ(seat.curDeadwook, 20);
  seat.AIMode = Setting::Level5;
  seat.outCount = 3;
  EXPECT_FALSE(seat.NeedKnock(10, 3));
  EXPECT_TRUE(seat.NeedKnock(10, 2));
}

TEST_F(Decisions, FallsBackWhenOnlyTheJustTakenCardIsDeadwood) {
  Evaluate("AS 2S 3S 5H 5C 5D 9C TC JC QC KH");
  One(deck, "KH")->isJustGet = true;
  // The deadwood group holds only the card just taken: the last other card of the hand.
  EXPECT_EQ(CardName(*seat.GetOutCard()), "QC");
}

TEST_F(Decisions, LogsStatesThePlayNeverReaches) {
  LogCapture log;
  Evaluate("AS 2S 3S 4S 5H 6H 7H 8D 9D TD");
  EXPECT_EQ(seat.GetOutCard(), seat.handCard.front());
  Evaluate("KH");
  One(deck, "KH")->isJustGet = true;
  EXPECT_EQ(seat.GetOutCard(), seat.handCard.front());
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "All Suit or Rank! myCard count:3last count = 3curDeadwook = 0",
                           "out card == null , count =1"}));
  seat.handCard.clear();
  seat.GetBestCardSorting(seat.handCard);
  EXPECT_EQ(seat.GetOutCard(), nullptr);
}

}  // namespace
