// The check run after every step of a simulation: it passes a sound table and names the first
// fault of a broken one. The stock and the pile are the model's, so the faults are put into the
// seats' hands as they lie on the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "table/table_invariants.h"
#include "table_rig.h"

namespace {

struct Fault {
  const char* name;
  // Broken once the deal is done, else while it is under way (the hands not yet full).
  bool dealt;
  std::function<void(GameDesk&)> breakIt;
  const char* message;
};

TEST(TableInvariants, NameTheFirstFault) {
  const Fault kFaults[] = {
      {"a card on the stock and in a hand", false,
       [](GameDesk& d) { d.Seat(1).handCard.push_back(d.Deck()[0]); },
       " is in the stock and in the computer's hand"},
      {"a card on the pile and in a hand", true,
       [](GameDesk& d) { d.Seat(0).handCard.push_back(d.PileTop()); },
       " is in the discard pile and in the human's hand"},
      {"a card gone from a hand", false, [](GameDesk& d) { d.Seat(0).handCard.pop_back(); },
       " is nowhere"},
      {"a hand of 12", true,
       [](GameDesk& d) {
         for (int i = 0; i < 2; ++i) d.Seat(1).handCard.push_back(d.Deck()[i]);
       },
       "the computer's hand holds 12 cards"},
  };
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    TableRig rig;
    rig.StartGame();
    ASSERT_TRUE(rig.RunUntil(
        [&] {
          return fault.dealt ? rig.desk.PileTop() != nullptr
                             : rig.desk.Seat(0).handCard.size() == 5;
        },
        10));
    EXPECT_EQ(CheckTable(rig.desk), "");
    std::array<std::vector<Card*>, 2> hands{rig.desk.Seat(0).handCard, rig.desk.Seat(1).handCard};
    fault.breakIt(rig.desk);
    const std::string found = CheckTable(rig.desk);
    EXPECT_NE(found.find(fault.message), std::string::npos) << found;
    // Put right again, so the rig's own check after each frame stays quiet.
    for (size_t seat = 0; seat < 2; ++seat) rig.desk.Seat(seat).handCard = hands[seat];
  }
}

TEST(TableInvariants, TheWatchLooksAgainOnceTheCountsOrTopsMove) {
  TableRig rig;
  rig.StartGame();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.desk.PileTop() != nullptr; }, 10));
  TableWatch watch;
  EXPECT_EQ(watch.Check(rig.desk), "");
  std::array<std::vector<Card*>, 2> hands{rig.desk.Seat(0).handCard, rig.desk.Seat(1).handCard};
  // A stock card in place of one of the human's: no count or top moved, so it is not looked at.
  rig.desk.Seat(0).handCard[0] = rig.desk.Deck()[0];
  EXPECT_EQ(watch.Check(rig.desk), "");
  // Once a card moves, the whole table is looked at, and the earlier fault is named first.
  rig.desk.Seat(1).handCard.push_back(hands[0][1]);
  const std::string found = watch.Check(rig.desk);
  EXPECT_NE(found.find(" is in the stock and in the human's hand"), std::string::npos) << found;
  for (size_t seat = 0; seat < 2; ++seat) rig.desk.Seat(seat).handCard = hands[seat];
}

TEST(TableInvariants, GamePointsAddUpToTheSheet) {
  TableRig rig;
  rig.Run(0.05);
  rig.desk.Seat(0).winPoint = 12;
  rig.desk.Seat(1).winPoint = 28;
  EXPECT_EQ(ScoresAddUp(rig.desk, {12, 0, -28}), "");
  EXPECT_NE(ScoresAddUp(rig.desk, {12, -27}), "");
}

}  // namespace
