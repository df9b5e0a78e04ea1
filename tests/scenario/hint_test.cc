// The hint control through the real screen: what it shows is always a move the human may make
// now, following it plays the hand on, asking changes nothing, and the settings hide it or move
// it to the left.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "game_screen/hint_control.h"
#include "presentation/card_sprite.h"
#include "records/setting.h"
#include "table_rig.h"

namespace {

// A seeded game runs on the whole table, and the tests compare what the hint shows with the hand's
// legal actions. CardFor and ControlFor turn a model action into the card or button that plays it;
// Shown searches the other way, for the legal action whose card glows or whose button is pointed
// at. The first test repeats a cycle of waiting for a move, asking, playing the answer by touch
// and waiting for the hand to change. The second reads the button's place and visibility a frame
// after each setting changes.
class HintTest : public ::testing::Test {
 protected:
  // A fixed deal: an unseeded one may end before the human has made three moves.
  HintTest() {
    // The rig member is already built here; the seed has to be set before StartGame.
    engine::Seed(5);
    rig.StartGame();
  }

  // The lookup is by name and the cast unchecked, so a node of this name and type must exist.
  engine::Button& Button() {
    return *static_cast<engine::Button*>(rig.host.GetWorld().Canvas().FindDeep("btnHint"));
  }
  HintControl& Control() {
    return *static_cast<HintControl*>(rig.host.GetWorld().Canvas().FindDeep("hintControl"));
  }
  // The human may act now, as the controls show it.
  bool HumansMove() {
    // A move can be legal before the screen offers it, so one must also be within the player's
    // reach.
    const model::Hand& hand = rig.desk.hand();
    if (hand.toAct() != model::kHuman || hand.phase() == model::Phase::Ended) return false;
    for (const model::Action& a : hand.LegalActions()) {
      if (const Card* card = CardFor(a); card != nullptr && rig.Tappable(card)) return true;
      if (a.kind == model::ActionKind::Discard && rig.desk.Seat(model::kHuman).isCanOut)
        return true;
      if (const engine::Button* control = ControlFor(a); control && rig.Pressable(control))
        return true;
    }
    return false;
  }
  Card* CardFor(const model::Action& a) {
    switch (a.kind) {
      case model::ActionKind::DrawStock: {
        const model::Hand& hand = rig.desk.hand();
        // The top is the last of the counted cards: with 31 in the stock, index 30. Callers pass
        // only legal actions, so the stock is not empty.
        return rig.desk.CardOf(hand.stock()[hand.stockCount() - 1]);
      }
      case model::ActionKind::TakeOffer:
      case model::ActionKind::TakePile: {
        const model::Hand& hand = rig.desk.hand();
        return rig.desk.CardOf(hand.pile()[hand.pileSize() - 1]);
      }
      case model::ActionKind::Discard: return rig.desk.CardOf(a.card);
      default: return nullptr;
    }
  }
  engine::Button* ControlFor(const model::Action& a) {
    GameScene& s = rig.Scene();
    switch (a.kind) {
      case model::ActionKind::PassOffer: return s.btnPass;
      case model::ActionKind::Knock: return s.btnKnock;
      case model::ActionKind::Gin: return s.btnGin;
      case model::ActionKind::BigGin: return s.btnBigGin;
      default: return nullptr;
    }
  }
  // The legal action the hint shows, if it shows one.
  std::optional<model::Action> Shown() {
    const HintControl& hint = Control();
    for (const model::Action& a : rig.desk.hand().LegalActions()) {
      const Card* card = CardFor(a);
      if (card && hint.GlowingCard() && hint.GlowingCard()->GetCard() == card) return a;
      // Without the null check, an action with no button would match a hint that points at none.
      if (ControlFor(a) && hint.PointedControl() == ControlFor(a)) return a;
    }
    return std::nullopt;
  }

  TableRig rig;
};

TEST_F(HintTest, ShowsAMoveTheHumanMayMakeAndFollowingItPlaysTheHandOn) {
  int followed = 0;
  while (followed < 8 && rig.RunUntil([&] { return HumansMove(); }, 30)) {
    // A copy, so that the later comparisons still see the hand as it was before the move.
    const model::Hand before = rig.desk.hand();
    rig.Press(&Button());
    const std::optional<model::Action> shown = Shown();
    ASSERT_TRUE(shown) << "move " << followed << ": the hint shows no move the human may make";
    EXPECT_EQ(rig.desk.hand().phase(), before.phase()) << "asking acts on nothing";
    EXPECT_EQ(rig.desk.hand().handOf(model::kHuman), before.handOf(model::kHuman));
    // Followed through the real input once the table offers the move.
    Card* card = CardFor(*shown);
    engine::Button* control = ControlFor(*shown);
    const bool discard = shown->kind == model::ActionKind::Discard;
    // HumansMove may have been satisfied by another move than the hinted one, which may not be
    // offered yet.
    ASSERT_TRUE(rig.RunUntil([&] {
      return control ? rig.Pressable(control)
                     : discard ? rig.desk.Seat(model::kHuman).isCanOut : rig.Tappable(card);
    }));
    if (control) {
      rig.Press(control);
    } else if (discard) {
      rig.Drag(card, Card::CardHeight);
    } else {
      rig.Tap(card);
    }
    // A stock draw changes neither the seat to act nor the pile, so it must show in the phase.
    ASSERT_TRUE(rig.RunUntil([&] {
      const model::Hand& now = rig.desk.hand();
      return now.phase() != before.phase() || now.toAct() != before.toAct() ||
             now.pileSize() != before.pileSize();
    })) << "following the hint plays on";
    EXPECT_EQ(Control().GlowingCard(), nullptr) << "the hint goes once the hand moves on";
    EXPECT_EQ(Control().PointedControl(), nullptr);
    ++followed;
    if (rig.desk.hand().phase() == model::Phase::Ended) break;
  }
  // The loop also ends quietly when no move comes in time; this keeps such a run from passing.
  EXPECT_GE(followed, 3);
}

TEST_F(HintTest, TheSettingsHideTheButtonOrPutItOnTheLeft) {
  rig.Step();
  const float right = Button().AnchoredPosition().x;
  // At zero the mirrored position would equal this one, and the left-hand check would prove
  // nothing.
  EXPECT_GT(right, 0);
  EXPECT_TRUE(Button().ActiveSelf()) << "on for a new player";
  rig.settings.Set(Setting::IsLeftHanded, 1);
  rig.Step();
  EXPECT_FLOAT_EQ(Button().AnchoredPosition().x, -right);
  rig.settings.Set(Setting::IsHintOn, 0);
  rig.Step();
  EXPECT_FALSE(Button().ActiveSelf());
}

}  // namespace
