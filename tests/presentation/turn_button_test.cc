// The turn indicator to the frame: which requests turn it over and which are ignored, where each
// face comes to rest on screen and which way up, the finishing of a turn-over cut short, and the
// `action` call that only a turn-over onto an action face makes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/headless_host.h"
#include "presentation/indicator_content.h"

namespace {

using State = TurnButton::State;
constexpr State kAll[] = {TurnButton::Enemy, TurnButton::Your,  TurnButton::Pass,
                          TurnButton::Knock, TurnButton::Gin,   TurnButton::BigGin};
constexpr int kTurnFrames = 15;  // 0.25 s

class TurnButtonTest : public ::testing::Test {
 protected:
  TurnButtonTest() : button(*BuildTurnButton(host.GetWorld().Canvas())) {
    button.SetAnchoredPosition({0, 300});
    button.action = [this] { ++actions; };
  }

  // The one face drawn; -1 when none or several are.
  int ShownFace() const {
    int shown = -1;
    for (State s : kAll) {
      if (!button.Face(s)->ActiveSelf()) continue;
      if (shown >= 0) return -1;
      shown = s;
    }
    return shown;
  }
  void TurnAndSettle(State to) {
    button.TurnToState(to);
    host.Step(kTurnFrames);
  }
  // How far above the button's centre the face's centre is on screen, in canvas units.
  float RiseOnScreen(State face) const {
    return button.Face(face)->WorldPosition().y - button.WorldPosition().y;
  }
  bool ReadsUpright(State face) const {
    const engine::Mat4 m = button.Face(face)->WorldMatrix();
    return m.TransformPoint({0, 1, 0}).y > m.TransformPoint({0, 0, 0}).y;
  }

  engine::HeadlessHost host;
  TurnButton& button;
  int actions = 0;
};

TEST_F(TurnButtonTest, EveryRequestTurnsOverOrIsIgnoredAsTheTableOfStatesSays) {
  for (State from : kAll) {
    for (State to : kAll) {
      SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
      button.ResetFaces();
      if (from != TurnButton::Enemy) TurnAndSettle(from);
      const int angleBefore = button.angle;
      const bool turns =
          to != from && !(TurnButton::IsAction(from) && TurnButton::IsAction(to));
      TurnAndSettle(to);
      EXPECT_EQ(button.nowState, turns ? to : from);
      EXPECT_EQ(button.angle != angleBefore, turns);
      EXPECT_EQ(ShownFace(), button.nowState);
      EXPECT_TRUE(ReadsUpright(button.nowState));
    }
  }
}

TEST_F(TurnButtonTest, AnActionFaceRestsAboveTheCentreAndATurnFaceOnIt) {
  // Once from the upright button, once from the upside-down one.
  for (State before : {TurnButton::Enemy, TurnButton::Your}) {
    SCOPED_TRACE(before);
    button.ResetFaces();
    if (before == TurnButton::Your) TurnAndSettle(TurnButton::Your);
    TurnAndSettle(TurnButton::Gin);
    EXPECT_NEAR(RiseOnScreen(TurnButton::Gin), 24, 1e-3f);
    EXPECT_FLOAT_EQ(button.imageGin->LocalScale().x, 1);
    EXPECT_TRUE(ReadsUpright(TurnButton::Gin));

    TurnAndSettle(TurnButton::Enemy);
    EXPECT_NEAR(RiseOnScreen(TurnButton::Enemy), 0, 1e-3f);
    EXPECT_FLOAT_EQ(button.imageEnemy->LocalScale().x, 1);
    EXPECT_TRUE(ReadsUpright(TurnButton::Enemy));
  }
}

TEST_F(TurnButtonTest, TheFacesSwapEdgeOnWhileTheOutgoingOneLiftsAndGrows) {
  button.TurnToState(TurnButton::Pass);
  host.Step(7);  // just before the swap
  EXPECT_EQ(ShownFace(), TurnButton::Enemy);
  EXPECT_GT(RiseOnScreen(TurnButton::Enemy), 0);
  EXPECT_GT(button.imageEnemy->LocalScale().x, 1.1f);
  EXPECT_NEAR(std::fabs(button.LocalEuler().x), 84, 1);
  host.Step(1);
  EXPECT_EQ(ShownFace(), TurnButton::Pass);
  EXPECT_LT(button.imagePass->LocalScale().x, 1);
}

TEST_F(TurnButtonTest, ActionRunsWhenATurnOverOntoAnActionFaceEndsAndOnlyThen) {
  TurnAndSettle(TurnButton::Your);  // turn flip
  EXPECT_EQ(actions, 0);
  button.TurnToState(TurnButton::Knock);  // action flip
  host.Step(kTurnFrames - 1);
  EXPECT_EQ(actions, 0);
  host.Step(1);
  EXPECT_EQ(actions, 1);
  TurnAndSettle(TurnButton::Your);  // return flip
  host.Step(30);
  EXPECT_EQ(actions, 1);
}

TEST_F(TurnButtonTest, ATurnOverCutShortFinishesAtOnceAndTheNextRunsInFull) {
  button.TurnToState(TurnButton::Knock);
  host.Step(6);  // 0.1 s
  button.TurnToState(TurnButton::Your);
  // The action flip has ended: its face is up and its `action` ran.
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(ShownFace(), TurnButton::Knock);
  host.Step(kTurnFrames);
  EXPECT_EQ(ShownFace(), TurnButton::Your);
  EXPECT_EQ(actions, 1);
  // Two turn-overs: upright again, the face centred and the right way up.
  EXPECT_EQ(button.angle, 0);
  EXPECT_NEAR(std::fmod(std::fabs(button.LocalEuler().x), 360.0f), 0, 1e-3f);
  EXPECT_NEAR(RiseOnScreen(TurnButton::Your), 0, 1e-3f);
  EXPECT_TRUE(ReadsUpright(TurnButton::Your));
}

TEST_F(TurnButtonTest, AnotherActionWhileAnActionShowsIsIgnored) {
  TurnAndSettle(TurnButton::Gin);
  button.TurnToState(TurnButton::Knock);
  host.Step(kTurnFrames);
  EXPECT_EQ(button.nowState, TurnButton::Gin);
  EXPECT_EQ(ShownFace(), TurnButton::Gin);
  EXPECT_EQ(actions, 1);
}

}  // namespace
