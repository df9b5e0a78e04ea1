// A new player's first turns played by taps alone: the face-up card taken, a card raised by one
// tap and thrown by a second, the stock drawn, a card raised and thrown by a tap on the pile; the
// coach marks at each step; the pile glowing under a dragged or a raised card; and the taps that
// cannot act, each with its shake and its line, the line only the first few times and in place
// of the mark.
#include <gtest/gtest.h>

#include "game_screen/coach_overlay.h"
#include "game_screen/game_scene.h"
#include "presentation/coach_bubble.h"
#include "scenario_play.h"
#include "cards/card_text.h"
#include "table/autoplayer.h"

namespace {

using records::CoachMark;

// The human melds A-2-3 of spades and three nines; KD, QS, JH and 6C are loose.
const Deal kFirstHand{"AS 2S 3S 9H 9C 9D KD QS JH 6C", "5H 5C 5D 7S 8S 9S KC QH 2D 4H", "JS",
                      "8D 7C 2C 3C TC"};

class Taps : public ::testing::Test {
 protected:
  Taps() {
    rig.Arrange(kFirstHand);
    rig.StartGame();
    overlay = rig.host.GetWorld().Root().FindKind<CoachOverlay>();
  }
  std::optional<CoachMark> Mark() const { return overlay->Showing(); }
  Player& Human() { return rig.desk.Seat(GameDesk::Myself); }
  // Waits for the human's discard with the face-up card taken.
  void TakeFaceUp() {
    Card* faceUp = rig.CardNamed("JS");
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Tappable(faceUp); }, 6));
    rig.Tap(faceUp);
    ASSERT_TRUE(rig.RunUntil([&] { return Human().isCanOut; }, 1));
  }
  // A tap on `card`'s left strip, which its right neighbour in a hand leaves uncovered, whether
  // or not the card takes taps.
  void TapAt(const Card& card) {
    rig.host.Tap(card.WorldPosition() + engine::Vec3{-0.85f, 0, 0});
    rig.Step();
  }
  const CoachBubble& Notice() { return *rig.Scene().tapNotice; }

  TableRig rig;
  CoachOverlay* overlay = nullptr;
};

TEST_F(Taps, ANewPlayerPlaysTheFirstTurnsByTapsAloneWithAMarkAtEachStep) {
  Card* faceUp = rig.CardNamed("JS");
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Tappable(faceUp); }, 6));
  rig.Step();
  EXPECT_EQ(Mark(), CoachMark::Offer);
  TakeFaceUp();
  rig.Step();
  EXPECT_EQ(Mark(), CoachMark::Discard);

  // One tap raises the king out of the hand; a second throws it.
  Card* king = rig.CardNamed("KD");
  const float line = rig.desk.HandY(GameDesk::Myself);
  rig.Tap(king);
  rig.Run(0.5);
  EXPECT_GT(king->WorldPosition().y, line + 0.3f) << "raised";
  EXPECT_TRUE(Human().isCanOut) << "a first tap throws nothing";
  // Another card tapped takes its place: the king goes back down.
  rig.Tap(rig.CardNamed("6C"));
  rig.Run(0.5);
  EXPECT_NEAR(king->WorldPosition().y, line, 0.05f);
  rig.Tap(king);
  rig.Run(0.5);
  rig.Tap(king);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.desk.PileTop() == king; }, 1));
  EXPECT_EQ(Mark(), std::nullopt) << "the discard's mark went with the discard";

  // The computer's turn, then the human's draw from the stock by a tap.
  ASSERT_TRUE(rig.RunUntil([&] { return Mark() == CoachMark::Draw; }, 5));
  Card* stock = rig.desk.StockTop();
  rig.Tap(stock);
  ASSERT_TRUE(rig.RunUntil([&] { return Human().isCanOut; }, 1));
  // The discard's mark was seen: it does not come back.
  rig.Step();
  EXPECT_EQ(Mark(), std::nullopt);

  // A raised card thrown by a tap on the pile; the pile glowed while a card was held up.
  Card* queen = rig.CardNamed("QS");
  engine::Input& input = rig.host.GetWorld().GetInput();
  engine::Vec3 on;
  ASSERT_TRUE(TouchPointOn(rig.host.GetWorld(), *queen, on));
  const engine::Vec2 from = rig.host.WorldToPixel(on);
  input.TouchBegan(0, from);
  rig.Step();
  input.TouchMoved(0, from + engine::Vec2{0, -40});
  rig.Step();
  EXPECT_TRUE(rig.Scene().pileGlow->ActiveSelf()) << "the pile glows under a held card";
  input.TouchEnded(0, from + engine::Vec2{0, -40});
  rig.Run(0.5);
  EXPECT_FALSE(rig.Scene().pileGlow->ActiveSelf()) << "let go short of the line, it went back";
  EXPECT_NEAR(queen->WorldPosition().y, rig.desk.HandY(GameDesk::Myself), 0.05f);
  rig.Tap(queen);
  rig.Run(0.5);
  EXPECT_TRUE(rig.Scene().pileGlow->ActiveSelf()) << "the pile glows under a raised card";
  TapAt(*rig.desk.PileTop());
  ASSERT_TRUE(rig.RunUntil([&] { return rig.desk.PileTop() == queen; }, 1));
  EXPECT_FALSE(rig.Scene().pileGlow->ActiveSelf()) << "thrown, nothing is held up";
  for (CoachMark mark : {CoachMark::Offer, CoachMark::Draw, CoachMark::Discard})
    EXPECT_FALSE(records::MarkDue(rig.settings, mark));
}

// Taking the face-up card empties the pile: a tap where it lay still throws the raised card.
TEST_F(Taps, ATapWhereTheEmptyPileLiesThrowsTheRaisedCard) {
  TakeFaceUp();
  ASSERT_EQ(rig.desk.PileTop(), nullptr);
  Card* king = rig.CardNamed("KD");
  rig.Tap(king);
  rig.Run(0.5);
  rig.host.Tap({rig.desk.PileX(), rig.desk.GetGameCenterY(), 0});
  ASSERT_TRUE(rig.RunUntil([&] { return rig.desk.PileTop() == king; }, 1));
}

struct DeadTapCase {
  const char* name;
  const char* card;  // where the tap lands; "stock" for the stock's top
  bool offer;        // tapped during the face-up card's offer, else in the discard
  const char* line;  // the line shown, or nullptr for a shake alone
};

const DeadTapCase kDeadTaps[] = {
    {"the stock while the face-up card is offered", "stock", true, "Take the face-up card or Pass"},
    {"a card of a meld", "9C", false, "Melded cards stay in your hand"},
    {"the card just taken", "JS", false, nullptr},
};

TEST_F(Taps, ATapThatCannotActShakesTheCardAndSaysWhyTheFirstFewTimes) {
  Card* faceUp = rig.CardNamed("JS");
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Tappable(faceUp); }, 6));
  bool taken = false;
  for (const DeadTapCase& c : kDeadTaps) {
    SCOPED_TRACE(c.name);
    if (!c.offer && !taken) {
      TakeFaceUp();
      taken = true;
    }
    rig.Run(CoachBubble::kFade + GameScene::kTapNoticeSeconds);
    EXPECT_TRUE(overlay->bubble->Shown()) << "the step's mark shows while no notice does";
    Card* card = std::string(c.card) == "stock" ? rig.desk.StockTop() : rig.CardNamed(c.card);
    const double at = rig.host.Time();
    TapAt(*card);
    rig.Step();
    EXPECT_GE(rig.TimeOf({{"op", "StartShake"}, {"card", CardName(*card)}}, at - 0.001), 0);
    EXPECT_EQ(Notice().Shown(), c.line != nullptr);
    if (c.line != nullptr) {
      EXPECT_EQ(Notice().Text(), c.line);
      EXPECT_FALSE(overlay->bubble->Shown()) << "the mark steps aside for the notice";
    }
    EXPECT_EQ(Human().isCanOut, taken) << "nothing was taken or thrown";
  }
  // The melded card again: two lines have shown, the next ones show up to kTapNotices in all.
  for (int32_t tap = 3; tap <= records::kTapNotices + 2; ++tap) {
    rig.Run(CoachBubble::kFade + GameScene::kTapNoticeSeconds);
    TapAt(*rig.CardNamed("9C"));
    rig.Step();
    EXPECT_EQ(Notice().Shown(), tap <= records::kTapNotices) << "tap " << tap;
  }
}

}  // namespace
