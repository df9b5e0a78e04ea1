// The seat's hand on the table: slots, drawing orders, motions, the delayed meld markers (on the
// headless host's clock) and which cards may be picked up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cards/player.h"
#include "table/seat_layout.h"
#include "engine/headless_host.h"
#include "fake_card_view.h"
#include "test_hands.h"

namespace {

constexpr int32_t kMyself = 0, kOpponent = 1;
constexpr float kLine = -5.5f;
constexpr float kTolerance = 1e-4f;
// The worked hand: [2D 3D 4D] [8S 8H 8C] [5S 6S 7S], deadwood KH.
constexpr const char* kThreeMelds = "5S 6S 7S 8S 8H 8C 2D 3D 4D KH";
constexpr const char* kNoMeld = "2S 4H 6C 8D TS QH AC 3D 5S 7H";

struct Table {
  ViewedDeck cards;
  Player seat;
  SeatLayout layout{seat};

  explicit Table(int32_t id) {
    seat.id = id;
    layout.lineY = kLine;
  }
  Card* operator[](const char* name) { return One(cards.deck, name); }
  void Deal(const char* hand) {
    for (Card* card : Hand(cards.deck, hand)) seat.GetHandCard(card);
  }
};

// Every card in its slot, in the order shown, at the seat's order and height.
struct RowCase {
  const char* name;
  int32_t seat;
  const char* drawn;  // drawn from the stock into kNoMeld, or nullptr for the dealt hand alone
  float step;
};

class Row : public ::testing::TestWithParam<RowCase> {};

TEST_P(Row, RunsFromEdgeToEdgeInKeyOrder) {
  const RowCase& c = GetParam();
  Table table(c.seat);
  table.Deal(kNoMeld);
  Card* drawn = c.drawn == nullptr ? nullptr : table[c.drawn];
  if (drawn == nullptr) {
    table.layout.SortCard();
  } else {
    table.layout.InsertDeskCard(drawn);
  }
  // Without a meld the arrangement is the hand in key order, on either seat.
  const std::vector<Card*> shown = table.seat.myCard.back();
  ASSERT_EQ(shown.size(), drawn == nullptr ? 10u : 11u);
  if (c.seat == kOpponent) {
    EXPECT_EQ(table.seat.handCard, shown);
  }
  for (size_t k = 0; k < shown.size(); ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    const FakeCardView& view = ViewedDeck::View(shown[k]);
    EXPECT_NEAR(view.target.x, -4.0f + c.step * static_cast<float>(k), kTolerance);
    EXPECT_FLOAT_EQ(view.target.y, kLine);
    const int order = static_cast<int>(k);
    EXPECT_EQ(view.order, c.seat == kMyself ? 200 + 2 * order : 220 - 2 * order);
    if (shown[k] == drawn) {
      EXPECT_EQ(view.sendToSeat, c.seat);
      EXPECT_EQ(view.move.duration, -1);
    } else {
      EXPECT_EQ(view.sendToSeat, -1);
      EXPECT_FLOAT_EQ(view.move.duration, 0.3f);
      EXPECT_FLOAT_EQ(view.move.delay, 0.0f);
    }
    // Dealt cards straighten as they settle; while a drawn card flies in nothing turns.
    if (drawn == nullptr) {
      EXPECT_FLOAT_EQ(view.turn.duration, 0.3f);
      EXPECT_EQ(view.turnTo, (engine::Vec3{0, 0, 0}));
    } else {
      EXPECT_EQ(view.turn.duration, -1);
    }
  }
  EXPECT_NEAR(ViewedDeck::View(shown.back()).target.x, 4.0f, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, Row,
    ::testing::Values(RowCase{"TenCardsOfMine", kMyself, nullptr, 8.0f / 9},
                      RowCase{"ElevenCardsOfMineAfterADraw", kMyself, "9C", 0.8f},
                      RowCase{"TenCardsOfTheComputer", kOpponent, nullptr, 8.0f / 9},
                      RowCase{"ElevenCardsOfTheComputerAfterADraw", kOpponent, "9C", 0.8f}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST(MyRow, ShowsTheMeldsFirstLoweredThenTheDeadwood) {
  Table table(kMyself);
  table.Deal(kThreeMelds);
  // Markers left from an earlier arrangement.
  for (Card* card : table.seat.handCard) card->SetFlag(2);
  table.layout.SortMyCard();
  std::string places;
  for (const auto& group : table.seat.myCard) {
    for (const Card* card : group) places += CardName(*card) + " " + Place(card) + " ";
  }
  EXPECT_EQ(places,
            "2D -4.00/-5.98 3D -3.11/-5.98 4D -2.22/-5.98 8S -1.33/-5.98 8H -0.44/-5.98 "
            "8C 0.44/-5.98 5S 1.33/-5.98 6S 2.22/-5.98 7S 3.11/-5.98 KH 4.00/-5.50 ");
  // The deadwood card loses its marker at once; the melds keep theirs until the refresh.
  EXPECT_EQ(table["KH"]->curFlag, 0);
  EXPECT_EQ(ViewedDeck::View(table["KH"]).flag, 0);
  EXPECT_EQ(table["5S"]->curFlag, 2);
}

// The markers follow each change of the human's hand after its own delay, on the game clock.
struct MarkerCase {
  const char* name;
  int32_t seat;
  std::function<void(Table&)> change;  // ends with the hand kThreeMelds
  int framesUntilMarkers;              // 0: never
};

class Markers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(Markers, AppearAfterTheirDelay) {
  const MarkerCase& c = GetParam();
  engine::HeadlessHost host;
  Table table(c.seat);
  table.layout.timeObj = host.GetWorld().Root().AddChild<engine::Node>("timeObj")->weak_from_this();
  c.change(table);
  const auto marked = [&table] {
    std::string flags;
    for (const auto& group : table.seat.myCard) {
      for (const Card* card : group) flags += std::to_string(card->curFlag);
    }
    return flags;
  };
  if (c.framesUntilMarkers == 0) {
    host.StepSeconds(2);
    EXPECT_EQ(marked(), "0000000000");
    return;
  }
  host.Step(c.framesUntilMarkers - 1);
  EXPECT_EQ(marked(), "0000000000");
  host.Step();
  EXPECT_EQ(marked(), "1112223330");
  EXPECT_EQ(ViewedDeck::View(table["7S"]).flag, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Markers,
    ::testing::Values(
        MarkerCase{"AfterTheDeal", kMyself, [](Table& t) { t.Deal(kThreeMelds); t.layout.SortCard(); },
                   18},
        MarkerCase{"AfterADrawFromTheStock", kMyself,
                   [](Table& t) {
                     t.Deal("5S 6S 7S 8S 8H 8C 2D 3D 4D");
                     t.layout.InsertDeskCard(t["KH"]);
                   },
                   42},
        MarkerCase{"AfterTakingTheDiscard", kMyself,
                   [](Table& t) {
                     t.Deal("5S 6S 7S 8S 8H 8C 2D 3D 4D");
                     t.layout.InsertCard(t["KH"]);
                   },
                   18},
        MarkerCase{"AfterADiscard", kMyself,
                   [](Table& t) {
                     t.Deal(kThreeMelds);
                     t.seat.GetHandCard(t["QC"]);
                     t.layout.OutCard(t["QC"]);
                   },
                   18},
        MarkerCase{"NeverOnTheComputersCards", kOpponent,
                   [](Table& t) {
                     t.Deal("5S 6S 7S 8S 8H 8C 2D 3D 4D");
                     t.layout.SortCard();
                     t.layout.InsertDeskCard(t["KH"]);
                   },
                   0}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST(MarkersTest, EveryRefreshRunsWithTheArrangementOfItsOwnMoment) {
  engine::HeadlessHost host;
  Table table(kMyself);
  table.layout.timeObj = host.GetWorld().Root().AddChild<engine::Node>("timeObj")->weak_from_this();
  table.Deal("5S 6S 8S 8H 8C 2D 3D 4D KH JD QC");
  table.layout.OutCard(table["QC"]);  // its refresh is due at 0.3
  host.Step(6);
  table.layout.InsertDeskCard(table["7S"]);  // makes 5S 6S 7S a meld; its refresh is due at 0.8
  host.Step(11);
  EXPECT_EQ(table["5S"]->curFlag, 0);
  host.Step();  // 0.3: the earlier refresh runs, and sees the draw
  EXPECT_EQ(table["5S"]->curFlag, 3);
  EXPECT_EQ(table["7S"]->curFlag, 3);
  EXPECT_EQ(table["KH"]->curFlag, 0);
}

TEST(MarkersTest, ASeatAndItsWorldMayEndInEitherOrder) {
  {
    engine::HeadlessHost host;
    auto table = std::make_unique<Table>(kMyself);
    table->layout.timeObj =
        host.GetWorld().Root().AddChild<engine::Node>("timeObj")->weak_from_this();
    table->Deal(kThreeMelds);
    table->layout.SortCard();
    table.reset();  // the seat and its cards go while the refresh is pending
    host.Step(30);
  }
  Table table(kMyself);
  {
    engine::HeadlessHost host;
    table.layout.timeObj = host.GetWorld().Root().AddChild<engine::Node>("timeObj")->weak_from_this();
    table.Deal(kThreeMelds);
    table.layout.SortCard();
  }
  // The world went first: the seat plays on without markers.
  table.layout.OutCard(table["KH"]);
  EXPECT_EQ(table["5S"]->curFlag, 0);
}

TEST(MarkersTest, WithoutAWorldTheHandStillWorks) {
  Table table(kMyself);
  table.Deal(kThreeMelds);
  table.layout.SortCard();
  table.layout.InsertDeskCard(table["QC"]);
  table.layout.OutCard(table["QC"]);
  EXPECT_EQ(table.seat.curDeadwook, 10);
  EXPECT_EQ(table.seat.outCount, 1);
}

// Where a picked-up card goes back to when it is let go inside the hand.
struct SlotCase {
  const char* name;
  const char* hand;
  const char* card;
  int32_t index;  // -1: not in the hand, retIndex untouched
  float x, y;
};

class Slot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(Slot, IsTheCardsPlaceInTheArrangedRow) {
  const SlotCase& c = GetParam();
  Table table(kMyself);
  table.Deal(c.hand);
  table.layout.SortMyCard();
  int32_t retIndex = 77;
  const engine::Vec3 at = table.layout.GetCardPosition(table[c.card], retIndex);
  EXPECT_EQ(retIndex, c.index < 0 ? 77 : c.index);
  EXPECT_NEAR(at.x, c.x, kTolerance);
  EXPECT_NEAR(at.y, c.y, kTolerance);
  EXPECT_EQ(at.z, 0);
  if (c.index >= 0) {
    // The same place the layout gave it.
    EXPECT_NEAR(ViewedDeck::View(table[c.card]).target.x, c.x, kTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, Slot,
    ::testing::Values(
        SlotCase{"DeadwoodOfTen", kThreeMelds, "KH", 9, 4.0f, kLine},
        SlotCase{"DeadwoodOfEleven", "5S 6S 7S 8S 8H 8C 2D 3D 4D KH JD", "JD", 9, 3.2f, kLine},
        SlotCase{"MeldCardIsLowered", kThreeMelds, "8H", 4, -4.0f + 4 * 8.0f / 9, kLine - 0.48f},
        SlotCase{"NotInTheHand", kThreeMelds, "QC", -1, 0, 0}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return info.param.name; });

std::string Clickable(const std::vector<Card*>& cards) {
  std::string names;
  for (const Card* card : cards) {
    if (ViewedDeck::View(card).clickable) names += CardName(*card) + " ";
  }
  return names;
}

TEST(Picking, OnlyDeadwoodAndTheJustTakenCardStaysGreyUntilTheDiscard) {
  Table table(kMyself);
  table.Deal("5S 6S 7S 8S 8H 8C 2D 3D 4D QC");
  table.layout.SortCard();
  table.layout.InsertCard(table["KH"]);
  EXPECT_TRUE(table["KH"]->isJustGet);
  EXPECT_TRUE(ViewedDeck::View(table["KH"]).greyed);
  table.layout.Active();
  EXPECT_TRUE(table.seat.isCanOut);
  // The just-taken card gets its hit box back with the deadwood; the table refuses to drag it.
  EXPECT_EQ(Clickable(table.seat.handCard), "QC KH ");
  table.layout.Inactive();
  EXPECT_FALSE(table.seat.isCanOut);
  EXPECT_EQ(Clickable(table.seat.handCard), "");

  table["QC"]->SetFlag(1);
  table.layout.OutCard(table["QC"]);
  EXPECT_EQ(table["QC"]->curFlag, 0);
  EXPECT_EQ(table.seat.outCount, 1);
  EXPECT_EQ(table.seat.handCard.size(), 10u);
  for (const Card* card : table.seat.handCard) {
    EXPECT_FALSE(card->isJustGet) << CardName(*card);
    EXPECT_FALSE(ViewedDeck::View(card).greyed) << CardName(*card);
  }
}

TEST(Picking, AHandWithoutDeadwoodOffersNoCardButMayStillEnd) {
  for (const char* hand : {"AS 2S 3S 4H 5H 6H 7D 8D 9D TD", "AS 2S 3S 4S 5H 6H 7H 8D 9D TD"}) {
    Table table(kMyself);
    table.Deal(hand);
    table.layout.SortMyCard();
    table.layout.Active();
    EXPECT_TRUE(table.seat.isCanOut) << hand;
    EXPECT_EQ(Clickable(table.seat.handCard), "") << hand;
  }
}

TEST(ComputerHand, TakesTheDiscardFaceDownAndKeepsKeyOrder) {
  Table table(kOpponent);
  table.Deal("QH 2S 9D 5C 7H 3D KS 4C 8S JD");
  table.layout.SortCard();
  table.layout.InsertCard(table["6H"]);
  const FakeCardView& taken = ViewedDeck::View(table["6H"]);
  EXPECT_TRUE(taken.faceDownAtOnce);
  EXPECT_TRUE(taken.greyed);
  EXPECT_EQ(taken.sendToSeat, -1);
  EXPECT_EQ(GroupText(table.seat.handCard), "2S 3D 4C 5C 6H 7H 8S 9D JD QH KS");
  EXPECT_EQ(taken.order, 220 - 2 * 4);
}

TEST(Reset, EmptiesTheHandButKeepsTheLastArrangement) {
  Table table(kMyself);
  table.Deal(kThreeMelds);
  table.layout.SortMyCard();
  table.layout.OutCard(table["KH"]);
  table.layout.Reset();
  EXPECT_TRUE(table.seat.handCard.empty());
  EXPECT_EQ(table.seat.stackList.size(), 0);
  EXPECT_EQ(table.seat.curDeadwook, 0);
  EXPECT_EQ(table.seat.outCount, 0);
  EXPECT_EQ(GroupsText(table.seat.myCard), "2D 3D 4D | 8S 8H 8C | 5S 6S 7S");
}

}  // namespace
