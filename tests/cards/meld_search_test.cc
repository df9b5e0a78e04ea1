/*
 * Table-driven checks of how `Player` arranges a hand. Each row's text becomes cards of a fresh
 * deck, `GetBestCardSorting` leaves its result in `myCard` and `curDeadwook`, and both are
 * compared with the row. The later tests pin the helpers for reading melds, sorting and removing,
 * and check that one seat can be evaluated twice.
 */
#include <gtest/gtest.h>

#include "cards/player.h"
#include "test_hands.h"

namespace {

struct MeldCase {
  const char* name;
  // The cards may come in any order, and a ten may be written T or 10; it reads back as T.
  const char* hand;
  const char* groups;  // myCard, groups joined by " | ", "-" for an empty group
  int32_t deadwood;
};

class MeldSearch : public ::testing::TestWithParam<MeldCase> {};

// The comparison is on text, so the order of the groups and of the cards inside them counts too:
// another arrangement with equal deadwood fails.
TEST_P(MeldSearch, FindsTheArrangementThePlayerSees) {
  const MeldCase& c = GetParam();
  Deck deck;
  Player seat;
  seat.GetBestCardSorting(Hand(deck, c.hand));
  EXPECT_EQ(GroupsText(seat.myCard), c.groups);
  EXPECT_EQ(seat.curDeadwook, c.deadwood);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, MeldSearch,
    ::testing::Values(
        MeldCase{"WorkedExample", "5S 6S 7S 8S 8H 8C 2D 3D 4D KH",
                 "2D 3D 4D | 8S 8H 8C | 5S 6S 7S | KH", 10},
        // The run and the set of kings leave 39 each: the run is reached first and kept.
        MeldCase{"RunBeforeSetOnEqualDeadwood", "JS QS KS KH KC 2D 3H 4C 9D AH",
                 "JS QS KS | AH 2D 3H 4C 9D KH KC", 39},
        MeldCase{"ThreeKingsLeftAsTheLastGroup", "7S 8S 9S TS JS QS KS KH KC KD",
                 "7S 8S 9S TS JS QS KS | KH KC KD", 0},
        MeldCase{"SetOfFourLosesToRunPlusSetOfThree", "7S 7H 7C 7D 8S 9S 2H 3C QD KD",
                 "7S 8S 9S | 7H 7C 7D | 2H 3C QD KD", 25},
        MeldCase{"EmptyLastGroup", "AS 2S 3S 4H 5H 6H 7D 8D 9D 10D",
                 "AS 2S 3S | 4H 5H 6H | 7D 8D 9D TD | -", 0},
        MeldCase{"ThreeCardRemainderIsTheLastGroup", "AS 2S 3S 4S 5H 6H 7H 8D 9D TD",
                 "AS 2S 3S 4S | 5H 6H 7H | 8D 9D TD", 0},
        MeldCase{"NoMeldIsOneSortedGroup", "KD 2S 9H 4C JS 6D", "2S 4C 6D 9H JS KD", 41},
        MeldCase{"PairIsNoSet", "8S 8H 2C 3D", "2C 3D 8S 8H", 21},
        MeldCase{"AceStartsARun", "3H AH 2H KS", "AH 2H 3H | KS", 10},
        MeldCase{"NoRunAroundTheKing", "QS KS AS 5D", "AS 5D QS KS", 26},
        MeldCase{"ThreeCardHandIsItsOwnMeld", "7S 5S 6S", "5S 6S 7S", 0},
        MeldCase{"TwoCardHand", "KS 2H", "2H KS", 12},
        MeldCase{"EmptyHand", "", "-", 0},
        MeldCase{"ElevenCardBigGin", "AS 2S 3S 4S 5H 5C 5D 9C TC JC QC",
                 "AS 2S 3S 4S | 5H 5C 5D | 9C TC JC QC | -", 0}),
    [](const ::testing::TestParamInfo<MeldCase>& info) { return info.param.name; });

// `IsRank` tests for a run in one colour and needs ascending order, so 6S 5S 7S fails until
// sorted. `IsSuit` tests for equal values, where order plays no part.
TEST(MeldTests, RunsAreReadInListOrder) {
  Deck deck;
  EXPECT_TRUE(Player::IsRank(Hand(deck, "5S 6S 7S")));
  EXPECT_FALSE(Player::IsRank(Hand(deck, "6S 5S 7S")));
  EXPECT_FALSE(Player::IsRank(Hand(deck, "5S 6S 7H")));
  EXPECT_FALSE(Player::IsRank(Hand(deck, "5S 6S")));
  EXPECT_TRUE(Player::IsSuit(Hand(deck, "9S 9D 9H")));
  EXPECT_FALSE(Player::IsSuit(Hand(deck, "9S 9D")));
  EXPECT_FALSE(Player::IsSuit(Hand(deck, "9S 9D 8H")));
}

// The hand lists 7C before 7H but sorts to 7H 7C, so the sort also orders cards of equal value.
TEST(MeldHelpers, SortAndRemoveByIdentity) {
  Deck deck;
  std::vector<Card*> hand = Hand(deck, "KD 7C 7H AS 8S");
  Player::SortCard(hand);
  EXPECT_EQ(GroupText(hand), "AS 7H 7C 8S KD");
  EXPECT_EQ(Player::GetDeadwookPoint(hand), 1 + 7 + 7 + 8 + 10);
  // A card listed twice is taken out once; a card not held is ignored.
  Player::RemoveList(hand, {deck.Find(Card::Club, 7), deck.Find(Card::Diamond, 2),
                           deck.Find(Card::Club, 7)});
  EXPECT_EQ(GroupText(hand), "AS 7H 8S KD");
}

TEST(MeldSearchState, ARepeatedEvaluationReplacesTheArrangement) {
  Deck deck;
  Player seat;
  seat.GetBestCardSorting(Hand(deck, "AS 2S 3S 4H 5H 6H 7D 8D 9D 10D"));
  seat.GetBestCardSorting(Hand(deck, "KD 2S 9H"));
  EXPECT_EQ(GroupsText(seat.myCard), "2S 9H KD");
  EXPECT_EQ(seat.curDeadwook, 21);
  // The melds being tried must all be off the stack once the search is over.
  EXPECT_EQ(seat.stackList.size(), 0);
}

}  // namespace
