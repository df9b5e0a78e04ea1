// The counters of the bar and the stock: each shows its number as it stands, through a deal that
// changes the stock's count frame by frame, and a counter written over is put right.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/canvas.h"
#include "table/game_screen.h"
#include "table_rig.h"

namespace {

TEST(Counters, ShowTheTablesNumbersAndPutRightWhatElseWrote) {
  TableRig rig;
  rig.StartGame();
  GameDesk& desk = rig.desk;
  engine::Label& stock = *desk.content().textRemain;
  engine::Label& deadwood = *desk.content().scene->textDeadwook;
  std::set<std::string> stockShown;
  ASSERT_TRUE(rig.RunUntil([&] {
    stockShown.insert(stock.Text());
    const Card* pile = desk.TakeablePile();
    return pile != nullptr && rig.Tappable(pile);
  }, 6));
  rig.Step();  // the frame after the last change: every counter has caught up
  EXPECT_GT(stockShown.size(), 10u) << "the count goes down with the deal";
  EXPECT_EQ(stock.Text(), std::to_string(desk.StockCount()));
  EXPECT_EQ(deadwood.Text(), std::to_string(desk.Seat(GameDesk::Myself).curDeadwook));
  EXPECT_EQ(desk.content().scene->textMyselfPoint->Text(), "0");
  EXPECT_EQ(desk.content().scene->textOpponentPoint->Text(), "0");

  // The same numbers as the frame before, but the labels say something else.
  stock.SetText("");
  deadwood.SetText("99");
  rig.Step();
  EXPECT_EQ(stock.Text(), std::to_string(desk.StockCount()));
  EXPECT_EQ(deadwood.Text(), std::to_string(desk.Seat(GameDesk::Myself).curDeadwook));
}

}  // namespace
