// The showdown: the knocker's discard, both hands laid open by screen size, the lay-off lists,
// the laid-off cards moved onto the knocker's melds and out of the defender's deadwood.
#include <gtest/gtest.h>

#include "cards/player.h"
#include "engine/log.h"
#include "fake_card_view.h"
#include "table/seat_layout.h"
#include "table/table_layout.h"
#include "test_hands.h"

namespace {

constexpr int32_t kMyself = 0, kOpponent = 1;
// The example of the showdown: melds [5H 5C 5D] [6S 7S 8S], deadwood AC 2H 3D KC.
constexpr const char* kKnocker = "5H 5C 5D 6S 7S 8S AC 2H 3D KC";
// A run of five, deadwood 4S 5S 9S TS KD.
constexpr const char* kDefender = "4S 5S 9S TS KD 6H 7H 8H 9H TH";

// Each seat on its own hand line, as the table places them.
float HandLine(int32_t seat) { return seat == kMyself ? -5.5f : 5.5f; }

struct Showdown : ::testing::Test {
  ViewedDeck cards;
  Player knocker, defender;
  SeatLayout knockerLayout{knocker}, defenderLayout{defender};

  void SetUp() override { Screen(1080, 1800); }
  // The columns' measures of a screen of that size.
  void Screen(float width, float height) {
    const TableLayout layout = LayOutTable({width, height});
    for (SeatLayout* seat : {&knockerLayout, &defenderLayout}) {
      seat->columnCapacity = layout.columnCapacity;
      seat->showStep = layout.showStep;
      seat->layOffStep = layout.layOffStep;
    }
  }
  void Seat(Player& seat, int32_t id, const char* hand) {
    seat.id = id;
    (&seat == &knocker ? knockerLayout : defenderLayout).lineY = HandLine(id);
    seat.handCard = Hand(cards.deck, hand);
    seat.GetBestCardSorting(seat.handCard);
  }
  Card* operator[](const char* name) { return One(cards.deck, name); }
  // "name x/y oORDER" of each card named, where it ends up.
  std::string Shown(const char* names) {
    std::string text;
    for (const Card* card : Hand(cards.deck, names)) {
      if (!text.empty()) text += ' ';
      text += CardName(*card) + ' ' + Place(card) + " o" +
              std::to_string(ViewedDeck::View(card).order);
    }
    return text;
  }
};

TEST_F(Showdown, TheBiggestDeadwoodIsTheHighestRankThenTheHigherSuit) {
  const struct {
    const char* hand;
    const char* biggest;  // nullptr: none
  } rows[] = {{"3H TC KS KD", "KD"},
              {"9D TS", "TS"},
              {"5S 6S 7S 8S 8H 8C 2D 3D 4D KH QD", "KH"},
              {"AS 2S 3S 4H 5H 6H 7D 8D 9D TD", nullptr}};
  for (const auto& row : rows) {
    Seat(knocker, kMyself, row.hand);
    const Card* biggest = knocker.GetBiggestDeadwook();
    EXPECT_EQ(biggest == nullptr ? std::string("none") : CardName(*biggest),
              row.biggest == nullptr ? "none" : row.biggest)
        << row.hand;
  }
}

// The defender's deadwood offered to the knocker's melds.
struct LayOffCase {
  const char* name;
  const char* knocker;
  const char* defender;
  const char* lists;  // one entry per knocker meld, " | " between, "-" for none
  const char* left;   // the defender's deadwood afterwards: "name x oORDER" each
  int32_t deadwoodAfter;
};

class LayOff : public Showdown, public ::testing::WithParamInterface<LayOffCase> {};

TEST_P(LayOff, ListsWhatFitsAndTakesItOutOfTheDefendersDeadwood) {
  const LayOffCase& c = GetParam();
  Seat(knocker, kMyself, c.knocker);
  Seat(defender, kOpponent, c.defender);
  const auto lists = knocker.CheckLayOff(defender.GetDeadwoodCard());
  EXPECT_EQ(GroupsText(lists), c.lists);
  defenderLayout.RemoveDeadwood(lists);
  EXPECT_EQ(defender.curDeadwook, c.deadwoodAfter);
  std::string shown;
  for (const Card* card : defender.EndHandCard()) {
    const FakeCardView& view = ViewedDeck::View(card);
    char x[16];
    std::snprintf(x, sizeof x, "%.2f", view.target.x);
    if (!shown.empty()) shown += ' ';
    shown += CardName(*card) + ' ' + x + " o" + std::to_string(view.order);
    EXPECT_FLOAT_EQ(view.moveX.duration, 0.4f);
  }
  EXPECT_EQ(shown, c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, LayOff,
    ::testing::Values(
        // 5S fits the set and the run: listed under both, taken out once.
        LayOffCase{"ACardFittingTwoMelds", kKnocker, kDefender, "5S | 5S 4S 9S TS", "KD 4.00 o200",
                   10},
        // Below the run first, going down, then above it.
        LayOffCase{"RunsEndAtTheAceAndTheKing", "AH 2H 3H JC QC KC 5S 7D 9S 2D",
                   "KH 4H AC TC 6D 8D 9D TD JD QD", "4H | TC",
                   "AC 2.60 o200 6D 3.30 o202 KH 4.00 o204", 17},
        LayOffCase{"NothingFits", kKnocker, "2S 3C 4D JC JD JH 6H 7H 8H 9H", "- | -",
                   "2S 2.60 o200 3C 3.30 o202 4D 4.00 o204", 9},
        // The defender's last group is a meld, with a card the knocker's run could take: it has
        // no deadwood to offer.
        LayOffCase{"DefenderWithoutDeadwood", "AH 2H 3H JC QC KC 5S 7D 9S 2D",
                   "4C 5C 6C 7C 8S 8H 8D TS TC TD", "- | -", "", 0}),
    [](const ::testing::TestParamInfo<LayOffCase>& info) { return info.param.name; });

// One hand laid open: [3S 4S 5S 6S 7S] [9H 9C 9D], deadwood QC KD.
constexpr const char* kShownHand = "3S 4S 5S 6S 7S 9H 9C 9D QC KD";

struct ShowCase {
  const char* name;
  float width, height;
  int32_t seat;
  const char* places;  // of kShownHand's cards in order, "x/y"
};

class Show : public Showdown, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(Show, LaysTheMeldsOutAsColumnsAndFansTheDeadwood) {
  const ShowCase& c = GetParam();
  Screen(c.width, c.height);
  Seat(knocker, c.seat, kShownHand);
  for (Card* card : knocker.handCard) {
    card->SetFlag(1);
    card->SetJustGet(true);
  }
  knockerLayout.ShowCard();
  std::string places;
  for (const Card* card : Hand(cards.deck, kShownHand)) {
    if (!places.empty()) places += ' ';
    places += Place(card);
  }
  EXPECT_EQ(places, c.places);

  const float baseY = HandLine(c.seat) - (c.seat == kMyself ? 0.48f : 2.01f);
  for (const auto& group : knocker.myCard) {
    const bool meld = Player::IsSuit(group) || Player::IsRank(group);
    for (size_t i = 0; i < group.size(); ++i) {
      const Card* card = group[i];
      const FakeCardView& view = ViewedDeck::View(card);
      SCOPED_TRACE(CardName(*card));
      // First every card gathers at its column's base, then it spreads out.
      EXPECT_NEAR(view.moveTarget.y, baseY, 1e-4f);
      EXPECT_FLOAT_EQ(view.move.duration, 0.35f);
      EXPECT_FLOAT_EQ(view.move.delay, 0.0f);
      const FakeCardView::Motion& spread = meld ? view.moveY : view.moveX;
      EXPECT_FLOAT_EQ(spread.duration, 0.35f);
      EXPECT_FLOAT_EQ(spread.delay, 0.45f);
      EXPECT_EQ(card->curFlag, 0);
      EXPECT_FALSE(card->isJustGet);
      EXPECT_FALSE(view.greyed);
      // The computer's cards turn face up and stack by their place in the group; the human's
      // keep the orders of the row.
      EXPECT_EQ(view.faceUpAtOnce, c.seat == kOpponent);
      EXPECT_EQ(view.order, c.seat == kOpponent ? 200 + 2 * static_cast<int>(i) : -1);
    }
  }
  EXPECT_EQ(knocker.curDeadwook, 20);
  EXPECT_EQ(GroupsText(knocker.myCard), "3S 4S 5S 6S 7S | 9H 9C 9D | QC KD");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Show,
    ::testing::Values(
        // Three cards a column: the five split 2 + 3, the next column 3.35 further.
        ShowCase{"Ratio1800", 1080, 1800, kMyself,
                 "-4.00/-4.98 -4.00/-5.98 -3.30/-3.98 -3.30/-4.98 -3.30/-5.98 "
                 "-0.65/-3.98 -0.65/-4.98 -0.65/-5.98 3.30/-5.98 4.00/-5.98"},
        // A tall screen: four cards a column, split 1 + 4.
        ShowCase{"Ratio2340", 1080, 2340, kMyself,
                 "-4.00/-5.98 -3.30/-2.98 -3.30/-3.98 -3.30/-4.98 -3.30/-5.98 "
                 "-0.65/-3.98 -0.65/-4.98 -0.65/-5.98 3.30/-5.98 4.00/-5.98"},
        // A wide screen: three a column and a shorter step.
        ShowCase{"Ratio1440", 1536, 2048, kMyself,
                 "-4.00/-5.18 -4.00/-5.98 -3.30/-4.38 -3.30/-5.18 -3.30/-5.98 "
                 "-0.65/-4.38 -0.65/-5.18 -0.65/-5.98 3.30/-5.98 4.00/-5.98"},
        // The computer's columns grow downward from below its hand line.
        ShowCase{"ComputerRatio1800", 1080, 1800, kOpponent,
                 "-4.00/3.49 -4.00/2.49 -3.30/3.49 -3.30/2.49 -3.30/1.49 "
                 "-0.65/3.49 -0.65/2.49 -0.65/1.49 3.30/3.49 4.00/3.49"}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

// The knocker's melds laid out again with the defender's cards.
struct InsertCase {
  const char* name;
  float width, height;
  int32_t seat;
  const char* knocker;
  const char* defender;
  const char* cards;   // the laid-out cards to look at
  const char* places;  // where they end up, "name x/y oORDER"
};

class Insert : public Showdown, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(Insert, PutsTheLaidOffCardsIntoTheKnockersColumns) {
  const InsertCase& c = GetParam();
  Screen(c.width, c.height);
  Seat(knocker, c.seat, c.knocker);
  Seat(defender, 1 - c.seat, c.defender);
  knockerLayout.InsertDeadwood(knocker.CheckLayOff(defender.GetDeadwoodCard()));
  EXPECT_EQ(Shown(c.cards), c.places);
  for (const Card* card : Hand(cards.deck, c.cards)) {
    EXPECT_FLOAT_EQ(ViewedDeck::View(card).move.duration, 0.4f) << CardName(*card);
    EXPECT_EQ(ViewedDeck::View(card).moveY.duration, -1) << CardName(*card);
  }
  // The deadwood keeps the place the show gave it.
  EXPECT_EQ(ViewedDeck::View(knocker.myCard.back().front()).moveX.duration, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, Insert,
    ::testing::Values(
        // 5S is laid out with the set, then with the run, where it stays.
        InsertCase{"ACardFittingTwoMelds", 1080, 1800, kMyself, kKnocker, kDefender,
                   "5H 5C 5D 4S 5S 6S 7S 8S 9S TS",
                   "5H -3.30/-3.98 o202 5C -3.30/-4.98 o204 5D -3.30/-5.98 o206 "
                   "4S -0.65/-5.98 o200 5S 0.05/-3.98 o202 6S 0.05/-4.98 o204 "
                   "7S 0.05/-5.98 o206 8S 0.75/-3.98 o208 9S 0.75/-4.98 o210 "
                   "TS 0.75/-5.98 o212"},
        InsertCase{"ComputerKnocksOnAWideScreen", 1536, 2048, kOpponent, kKnocker, kDefender,
                   "5H 5C 5D 4S 5S 6S 7S 8S 9S TS",
                   "5H -3.30/3.49 o202 5C -3.30/2.59 o204 5D -3.30/1.69 o206 "
                   "4S -0.65/3.49 o200 5S 0.05/3.49 o202 6S 0.05/2.59 o204 "
                   "7S 0.05/1.69 o206 8S 0.75/3.49 o208 9S 0.75/2.59 o210 "
                   "TS 0.75/1.69 o212"},
        // Three columns, one of them split, reach into the deadwood: they close up so that it
        // keeps its place at the right edge rather than being pushed off the screen.
        InsertCase{"LongColumnsCloseUpBeforeTheDeadwood", 1080, 1800, kMyself,
                   "AS 2S 3S 5H 5C 5D 9C TC JC KD", "4S 6H 7D 2H 3C 9H KH QD JH 4D",
                   "AS 2S 3S 4S 5H 9C",
                   "AS -4.00/-5.98 o200 2S -3.30/-3.98 o202 3S -3.30/-4.98 o204 "
                   "4S -3.30/-5.98 o206 5H -0.90/-3.98 o200 9C 1.55/-3.98 o200"}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return info.param.name; });

TEST_F(Showdown, ListsThatDoNotFitTheMeldsAreLoggedAndTheLayoutGoesOn) {
  std::vector<std::string> logged;
  const engine::LogSink previous =
      engine::SetLogSink([&logged](const std::string& line) { logged.push_back(line); });
  Seat(knocker, kMyself, kKnocker);
  knockerLayout.InsertDeadwood({{(*this)["5S"]}});
  engine::SetLogSink(previous);
  EXPECT_EQ(logged, std::vector<std::string>{
                        "lay off count is not equal!, deadwoods count = 1mycard count = 3"});
  // The set takes the card it was given; the run, with no entry, is laid out as it is.
  EXPECT_EQ(Shown("5S 6S 8S"), "5S -4.00/-5.98 o200 6S -0.65/-3.98 o200 8S -0.65/-5.98 o204");
}

}  // namespace
