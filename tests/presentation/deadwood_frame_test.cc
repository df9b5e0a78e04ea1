// The deadwood counter to the frame: the size it pops up to for a seat's deadwood, the resize
// after a lay-off, and the moves, fades and returns the merge of two counters relies on.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless_host.h"
#include "presentation/indicator_content.h"

namespace {

using engine::Vec3;

class DeadwoodFrameTest : public ::testing::Test {
 protected:
  DeadwoodFrameTest() : frame(*BuildDeadwoodFrame(host.GetWorld().Canvas(), "deadwoodFrameSelf")) {
    frame.SetPosition({-300, -400, 0});
    // Saves the place just set as home, the position Show returns to, so it has to come after
    // SetPosition.
    frame.SaveOldPos();
  }
  engine::Label& Number() { return frame.textDeadwood; }

  // Declared before frame because members are built in this order and frame is made on this host's
  // canvas.
  engine::HeadlessHost host;
  DeadwoodFrame& frame;
};

TEST_F(DeadwoodFrameTest, StartsHiddenAndPopsUpToItsSizeInAThirdOfASecond) {
  EXPECT_FLOAT_EQ(frame.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(frame.Alpha(), 0);
  EXPECT_FLOAT_EQ(Number().Alpha(), 0);

  frame.SetText("37");
  frame.Show();
  // Nine frames at 60 a second are 0.15 s, so the two steps together cover the whole 0.3 s pop-up.
  host.Step(9);  // 0.15 s: on its way
  EXPECT_GT(frame.LocalScale().x, 0.2f);
  EXPECT_LT(frame.LocalScale().x, 1.3f);
  host.Step(9);  // 0.30 s
  EXPECT_NEAR(frame.LocalScale().x, 1.30155f, 1e-4f);
  EXPECT_FLOAT_EQ(frame.Alpha(), 1);
  EXPECT_EQ(frame.GetColor(), engine::Color::White());
  EXPECT_EQ(Number().GetColor(), (engine::Color{0.93f, 0.76f, 0.48f, 1}));
  EXPECT_FLOAT_EQ(Number().LocalScale().x, 1);  // the number keeps its size, the frame grows
}

TEST_F(DeadwoodFrameTest, PopUpAndLayOffSizesFollowTheDeadwood) {
  struct Row {
    const char* shown;
    // The values fit 0.01 * d - 0.00005 * d * d added to 1: for 37 that is 0.37 - 0.06845 =
    // 0.30155. The curve peaks at 0.5 for 100, and 120 stays at that peak.
    float popUp;     // 1 + GetScale
    // Whole tens only: 37 has three, giving 1.15, and 9 has none. This size has no cap at 100, so
    // 120 gives 1.6.
    float layOff;    // 1 + 0.05 per whole ten
  };
  const Row rows[] = {
      {"0", 1.0f, 1.0f},        {"9", 1.08595f, 1.0f},   {"10", 1.095f, 1.05f},
      {"37", 1.30155f, 1.15f},  {"98", 1.4998f, 1.45f},  {"120", 1.5f, 1.6f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    frame.SetText(row.shown);
    frame.Show();
    host.StepSeconds(0.3);
    EXPECT_NEAR(frame.LocalScale().x, row.popUp, 1e-4f);
    EXPECT_NEAR(frame.GetScaleMore(), row.popUp - 1, 1e-4f);
    // Resizes from the pop-up size to the lay-off size, which can go either way: 37 shrinks from
    // 1.30155 to 1.15, while 120 grows from 1.5 to 1.6.
    frame.UpdateScale();
    host.StepSeconds(0.2);
    EXPECT_NEAR(frame.LocalScale().x, row.layOff, 1e-4f);
  }
}

TEST_F(DeadwoodFrameTest, HideShrinksAndFadesBothAwayAndShowReturnsHome) {
  frame.SetText("25");
  frame.Show();
  host.StepSeconds(0.3);
  // Moves the counter away from home, so that the return checked after the second Show is a real
  // one.
  frame.DOMoveY(200, 0.4f);
  host.StepSeconds(0.4);
  frame.Hide();
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(frame.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(frame.Alpha(), 0);
  EXPECT_FLOAT_EQ(Number().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(Number().Alpha(), 0);

  frame.Show();
  // Read without stepping a frame: Show puts the frame and its number back at once and does not
  // glide them there.
  EXPECT_EQ(frame.LocalPosition(), (Vec3{-300, -400, 0}));
  EXPECT_EQ(Number().LocalPosition(), (Vec3{-300, -400, 0}));
}

TEST_F(DeadwoodFrameTest, MovesAreLinearWithTheNumberFiveAboveAndWaitForTheirDelay) {
  frame.DOMoveY(100, 0.4f, 0.2f);
  // Twelve frames are the 0.2 s delay, so nothing may have moved yet.
  host.Step(12);
  EXPECT_FLOAT_EQ(frame.LocalPosition().y, -400);
  host.Step(12);  // halfway: linear puts it halfway
  EXPECT_NEAR(frame.LocalPosition().y, -150, 1e-3f);
  // The number starts level with the frame at -400 but heads for 105, so its halfway point is
  // -147.5.
  EXPECT_NEAR(Number().LocalPosition().y, -147.5f, 1e-3f);
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(frame.LocalPosition().y, 100);
  EXPECT_FLOAT_EQ(Number().LocalPosition().y, 105);
  EXPECT_EQ(frame.GetOldPos(), (Vec3{-300, -400, 0}));
}

TEST_F(DeadwoodFrameTest, ScaleAndTextFadeAreLinear) {
  frame.SetText("12");
  frame.Show();
  host.StepSeconds(0.3);
  frame.DOScale(2, 0.4f);
  frame.HideText(0.4f);
  host.Step(12);
  // Halfway between the pop-up size and 2. For 12 the pop-up adds 0.1128, so the expected value is
  // (1.1128 + 2) / 2 = 1.5564.
  EXPECT_NEAR(frame.LocalScale().x, (1 + DeadwoodCounter::GetScale(12) + 2) / 2, 1e-3f);
  EXPECT_NEAR(Number().Alpha(), 0.5f, 1e-3f);
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Number().Alpha(), 0);
  EXPECT_FLOAT_EQ(frame.Alpha(), 1);  // only the number fades
}

}  // namespace
