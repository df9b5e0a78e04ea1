// The check run after every step of a simulation: it passes a sound table and names the first
// fault of a broken one.
#include <gtest/gtest.h>

#include <algorithm>

#include "table/table_invariants.h"
#include "table_rig.h"

namespace {

struct Fault {
  const char* name;
  std::function<void(GameDesk&)> breakIt;
  const char* message;
};

TEST(TableInvariants, NameTheFirstFault) {
  const Fault kFaults[] = {
      {"a card on the stock and the pile",
       [](GameDesk& d) { d.deskCards.push_back(d.gameCards[0]); },
       " is in the stock and in the discard pile"},
      {"a card gone from the stock", [](GameDesk& d) { d.deskRemain -= 1; }, " is nowhere"},
      {"a hand of 12",
       [](GameDesk& d) {
         for (int i = 0; i < 12; ++i)
           d.players[1]->handCard.push_back(d.gameCards[static_cast<size_t>(--d.deskRemain)]);
       },
       "the computer's hand holds 12 cards"},
  };
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    TableRig rig;
    rig.Run(0.05);
    EXPECT_EQ(CheckTable(rig.desk), "");
    fault.breakIt(rig.desk);
    const std::string found = CheckTable(rig.desk);
    EXPECT_NE(found.find(fault.message), std::string::npos) << found;
    // Put right again, so the rig's own check after each frame stays quiet.
    rig.desk.deskCards.clear();
    rig.desk.players[1]->handCard.clear();
    rig.desk.deskRemain = 52;
  }
}

TEST(TableInvariants, GamePointsAddUpToTheSheet) {
  TableRig rig;
  rig.Run(0.05);
  rig.desk.players[0]->winPoint = 12;
  rig.desk.players[1]->winPoint = 28;
  EXPECT_EQ(ScoresAddUp(rig.desk, {12, 0, -28}), "");
  EXPECT_NE(ScoresAddUp(rig.desk, {12, -27}), "");
}

}  // namespace
