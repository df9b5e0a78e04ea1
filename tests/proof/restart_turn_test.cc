// Intent: a restart in the middle of the human's turn ends that turn. The monkey found that the
// developer's restart, pressed while the Knock control was offered, left the control live and the
// seat free to end a hand: pressed during the next deal, it knocked with a hand being dealt, and
// the cards no longer added up. The menu's New game ends the turn the same way. Likewise a
// restart while the face-up card was on offer left the offer live: Pass pressed during the next
// deal asked the computer about the old card and then gave the human a card of the new deal. And
// a card held up through a restart was thrown out of the next hand, from wherever it then lay.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "table/autoplayer.h"
#include "table_rig.h"

namespace {

TEST(RestartMidTurn, NoControlOrDragOfTheOldTurnActsInTheNextHand) {
  const struct {
    const char* name;
    std::function<void(TableRig&)> restart;
  } rows[] = {
      {"the developer's restart", [](TableRig& rig) { rig.host.PressKey(engine::Key::R); }},
      // A first hand is not asked about: the menu's New game restarts at once.
      {"the menu's new game", [](TableRig& rig) { rig.desk.OnBtnNewGame(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TableRig rig;
    // Three melds and a king: with the face-up two the human may knock.
    rig.Arrange({"AS 2S 3S 4H 5H 6H 7C 8C 9C KD", "AH 2H 3H 4C 5C 6C 7D 8D 9D TS", "2D", ""});
    rig.StartGame();
    GameDesk& desk = rig.desk;
    Player& human = desk.Seat(GameDesk::Myself);
    engine::Button& knock = *rig.table.controls.btnKnock;
    ASSERT_TRUE(rig.RunUntil([&] { return desk.PileTop() != nullptr && rig.Tappable(desk.PileTop()); }));
    rig.Tap(desk.PileTop());
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(&knock); }));

    row.restart(rig);
    const double restartedAt = rig.host.Time();
    // Midway through the next deal, and again once it is out, the old turn's moves are tried.
    for (const size_t dealt : {size_t{5}, size_t{10}}) {
      ASSERT_TRUE(rig.RunUntil([&] { return human.handCard.size() == dealt; }));
      rig.Press(&knock);
      engine::Vec3 point;
      if (TouchPointOn(rig.host.GetWorld(), *human.handCard.back(), point))
        rig.host.Drag(point, point + engine::Vec3{0, 3, 0}, 3);
    }
    rig.Run(0.5);

    EXPECT_EQ(rig.Count({{"event", "call"}, {"name", "OnPlayerKnock"}}, restartedAt), 0);
    EXPECT_EQ(rig.Count({{"event", "call"}, {"name", "OutCard"}}, restartedAt), 0);
    EXPECT_EQ(human.handCard.size(), 10u);
  }
}

TEST(RestartMidTurn, TheOldFirstCardOfferIsGoneFromTheNextHand) {
  TableRig rig;
  rig.Arrange({"AS 2S 3S 4H 5H 6H 7C 8C 9C KD", "AH 2H 3H 4C 5C 6C 7D 8D 9D TS", "2D", ""});
  rig.StartGame();
  GameDesk& desk = rig.desk;
  engine::Button& pass = *rig.table.controls.btnPass;
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(&pass); }));

  rig.host.PressKey(engine::Key::R);
  const double restartedAt = rig.host.Time();
  ASSERT_TRUE(rig.RunUntil([&] { return desk.Seat(GameDesk::Myself).handCard.size() == 5; }));
  rig.Press(&pass);
  ASSERT_TRUE(rig.RunUntil([&] { return desk.StockCount() == 31; }));
  rig.Run(0.3);

  EXPECT_EQ(rig.Count({{"event", "badge"}, {"seat", 0}, {"action", "Pass"}}, restartedAt), 0);
  EXPECT_EQ(rig.Count({{"event", "call"}, {"name", "AskPass"}, {"seat", 1}}, restartedAt), 0);
  EXPECT_EQ(desk.Seat(GameDesk::Myself).handCard.size(), 10u);
  EXPECT_EQ(desk.Seat(GameDesk::Opponent).handCard.size(), 10u);
}

TEST(RestartMidTurn, ACardHeldUpThroughARestartIsNotThrownInTheNextHand) {
  TableRig rig;
  rig.Arrange({"AS 2S 3S 4H 5H 6H 7C 8C 9C KD", "AH 2H 3H 4C 5C 6C 7D 8D 9D TS", "2D", ""});
  rig.StartGame();
  GameDesk& desk = rig.desk;
  Player& human = desk.Seat(GameDesk::Myself);
  const auto takeTheFaceUpCard = [&] {
    ASSERT_TRUE(rig.RunUntil([&] { return desk.PileTop() != nullptr && rig.Tappable(desk.PileTop()); }));
    rig.Tap(desk.PileTop());
    ASSERT_TRUE(rig.RunUntil([&] { return human.isCanOut; }));
  };
  takeTheFaceUpCard();
  Card* held = rig.CardNamed("KD");
  engine::Vec3 point;
  ASSERT_TRUE(TouchPointOn(rig.host.GetWorld(), *held, point));
  engine::Input& input = rig.host.GetWorld().GetInput();
  input.TouchBegan(0, rig.host.WorldToPixel(point));
  rig.host.Step();
  input.TouchMoved(0, rig.host.WorldToPixel(point + engine::Vec3{0, 0.5f, 0}));
  rig.host.Step();
  ASSERT_TRUE(desk.IsDragging());

  rig.host.PressKey(engine::Key::R);
  const double restartedAt = rig.host.Time();
  // The card is let go during the next deal, when no drag counts; then the human takes the
  // face-up card again, and a drag that begins on that card, which may not be thrown this turn,
  // lifts nothing.
  ASSERT_TRUE(rig.RunUntil([&] { return human.handCard.size() == 5; }));
  input.TouchEnded(0, rig.host.WorldToPixel(point + engine::Vec3{0, 0.5f, 0}));
  rig.host.Step();
  takeTheFaceUpCard();
  rig.Drag(rig.CardNamed("2D"), 3.0f);
  rig.Run(0.5);

  EXPECT_EQ(rig.Count({{"event", "call"}, {"name", "OutCard"}}, restartedAt), 0);
  EXPECT_EQ(human.handCard.size(), 11u);
}

}  // namespace
