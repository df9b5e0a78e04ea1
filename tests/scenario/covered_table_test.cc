// Touches of the table under a dialog: with the settings, the leave-game question or the rating
// prompt open, a tap of the face-up card or of the stock, a drag of a card of the hand and a press
// of the turn indicator's action face stop at the dialog and leave the table as it was; the same
// touches, once it has closed, play as ever.
#include <gtest/gtest.h>

#include <functional>

#include "scenario_play.h"
#include "table/autoplayer.h"

namespace {

using nlohmann::json;

// The human melds A-2-3 of spades and three nines; KD is loose.
const Deal kDeal{"AS 2S 3S 9H 9C 9D KD QS JH 6C", "5H 5C 5D 7S 8S 9S KC QH 2D 4H", "JS",
                 "8D 7C 2C 3C TC"};

struct Cover {
  const char* name;
  DialogView* (*dialog)(GameScene&);
};

const Cover kCovers[] = {
    {"the settings", [](GameScene& s) { return s.settingDlg; }},
    {"the leave-game question", [](GameScene& s) -> DialogView* { return s.exitGameDlg; }},
    {"the rating prompt", [](GameScene& s) { return s.rateDialog; }},
};

// Where a touch reaches `card` while nothing covers the table.
engine::Vec3 PointOn(TableRig& rig, const Card& card) {
  engine::Vec3 point;
  EXPECT_TRUE(TouchPointOn(rig.host.GetWorld(), card, point)) << "the card is out of reach";
  return point;
}

// The same touch twice: under the open cover, where the table must not see it (no `reached`
// event, the touched card if any stays put), then with the cover closed, where it must.
void UnderCoverThenNot(TableRig& rig, DialogView& cover, const json& reached,
                       const std::function<void()>& touch, const Card* card = nullptr) {
  cover.Show();
  rig.Run(0.5);
  ASSERT_TRUE(cover.IsDialogShow());
  const double covered = rig.host.Time();
  const engine::Vec3 at = card ? card->WorldPosition() : engine::Vec3{};
  touch();
  rig.Run(0.5);
  EXPECT_EQ(rig.Count(reached, covered), 0) << reached << " through the cover";
  if (card) {
    EXPECT_EQ(card->WorldPosition(), at) << "the card moved under the cover";
  }
  cover.Hide();
  rig.Run(0.5);
  ASSERT_FALSE(cover.IsDialogShow());
  const double open = rig.host.Time();
  touch();
  EXPECT_EQ(rig.Count(reached, open), 1) << reached << " with the cover closed";
}

TEST(CoveredTable, TouchesUnderADialogNeverReachTheTable) {
  for (const Cover& c : kCovers) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.Arrange(kDeal);
    rig.StartGame();
    DialogView& cover = *c.dialog(rig.Scene());
    Player& human = rig.desk.Seat(GameDesk::Myself);

    Card* faceUp = rig.CardNamed("JS");
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Tappable(faceUp); }, 6));
    const engine::Vec3 pile = PointOn(rig, *faceUp);
    UnderCoverThenNot(
        rig, cover, {{"event", "input"}, {"name", "OnPassCardClick"}}, [&] { rig.host.Tap(pile); },
        faceUp);
    ASSERT_TRUE(rig.RunUntil([&] { return human.isCanOut; }, 1));

    Card* king = rig.CardNamed("KD");
    const engine::Vec3 from = PointOn(rig, *king);
    const engine::Vec3 to = {from.x, rig.desk.HandY(GameDesk::Myself) + 3.0f, from.z};
    UnderCoverThenNot(
        rig, cover, {{"event", "input"}, {"name", "PickUp"}}, [&] { rig.host.Drag(from, to, 3); },
        king);
    EXPECT_EQ(rig.desk.PileTop(), king) << "the drag with the cover closed discards";

    ASSERT_TRUE(rig.RunUntil(
        [&] {
          return rig.TimeOf({{"name", "OutCard"}, {"seat", 1}}) >= 0;
        },
        5));
    Card* stockTop = rig.desk.StockTop();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Tappable(stockTop); }, 2));
    const engine::Vec3 stock = PointOn(rig, *stockTop);
    UnderCoverThenNot(
        rig, cover, {{"event", "input"}, {"name", "OnDeskCardClick"}}, [&] { rig.host.Tap(stock); },
        stockTop);
  }
}

TEST(CoveredTable, TheTurnIndicatorsActionFaceUnderADialogIsNotPressed) {
  for (const Cover& c : kCovers) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.Arrange(kHumanKnocksWithLayOff);
    rig.StartGame();
    DialogView& cover = *c.dialog(rig.Scene());
    engine::Button* knock = rig.table.controls.btnKnock;
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Tappable(rig.CardNamed("8D")); }, 6));
    rig.Tap(rig.CardNamed("8D"));
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(knock); }, 5));
    UnderCoverThenNot(rig, cover, {{"event", "input"}, {"name", "OnKnockBtn"}},
                      [&] { rig.host.Press(*knock); });
  }
}

}  // namespace
