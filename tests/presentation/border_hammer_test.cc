// The border strip's opening and closing, a close asked for while it still opens, and the hammer
// that strikes, shows its frames and goes away by itself.
#include <gtest/gtest.h>

#include <cmath>

#include "art/picture_names.h"
#include "engine/headless_host.h"
#include "presentation/indicator_content.h"

namespace {

// `host` has to stay declared above `border`: members are initialised in declaration order, and
// the border is built on the host's canvas.
class BorderTest : public ::testing::Test {
 protected:
  BorderTest() : border(*BuildBorder(host.GetWorld().Canvas(), "borderUp")) {}
  engine::HeadlessHost host;
  Border& border;
};

TEST_F(BorderTest, ShowTurnsTheCentreInThenSlidesTheEndsOntoIt) {
  host.Step();
  EXPECT_FLOAT_EQ(border.center->Alpha(), 0);
  EXPECT_FLOAT_EQ(border.left->Alpha(), 0);
  border.Show();
  EXPECT_FLOAT_EQ(border.left->Alpha(), 1);
  EXPECT_FLOAT_EQ(border.left->LocalPosition().x, Border::kEndOffset);
  EXPECT_FLOAT_EQ(border.right->LocalPosition().x, -Border::kEndOffset);
  // A step is 1/60 s, so the centre's turn fills frames 1 to 12 while the ends wait at their
  // offsets; the slide inwards takes frames 13 to 24.
  host.Step(12);  // 0.2 s
  EXPECT_FLOAT_EQ(border.center->Alpha(), 1);
  EXPECT_NEAR(border.center->LocalEuler().z, 180, 1e-3f);
  EXPECT_FLOAT_EQ(border.left->LocalPosition().x, Border::kEndOffset);
  host.Step(12);  // 0.4 s
  EXPECT_FLOAT_EQ(border.left->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(border.right->LocalPosition().x, 0);
}

TEST_F(BorderTest, HideSlidesTheEndsOutThenTurnsTheCentreBackAndFadesIt) {
  border.Show();
  // Lets the 24 frames of the opening finish, so that the closing starts from ends at 0 and
  // nothing else moves them.
  host.Step(24);
  border.Hide();
  host.Step(9);  // 0.15 s: linear, halfway out
  EXPECT_NEAR(border.left->LocalPosition().x, Border::kEndOffset / 2, 1e-2f);
  // Completes the 18 frames of the slide; the centre is still opaque here because its turn back
  // and fade take only the last 6.
  host.Step(9);
  EXPECT_FLOAT_EQ(border.left->LocalPosition().x, Border::kEndOffset);
  EXPECT_FLOAT_EQ(border.center->Alpha(), 1);
  host.Step(6);
  EXPECT_FLOAT_EQ(border.center->Alpha(), 0);
  EXPECT_NEAR(border.center->LocalEuler().z, 0, 1e-3f);
}

// Neither call cancels the other. The closing's slide outwards is over at 0.3 s but the opening's
// slide inwards runs until 0.4 s, so the ends rest at 0, while the centre follows the closing's
// later fade.
TEST_F(BorderTest, HideRightAfterShowLetsBothRun) {
  border.Show();
  border.Hide();
  host.Step(24);  // 0.4 s: the show's slide-in ended last, the hide's fade-out too
  EXPECT_FLOAT_EQ(border.left->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(border.center->Alpha(), 0);
  EXPECT_NEAR(border.center->LocalEuler().z, 0, 1e-3f);
}

TEST(HammerTest, StrikesOnItsFramesAndHidesItselfWhenItsAnimationEnds) {
  engine::HeadlessHost host;
  Hammer& hammer = *BuildHammer(host.GetWorld().Canvas());
  EXPECT_FALSE(hammer.ActiveSelf());
  hammer.Play();
  EXPECT_TRUE(hammer.ActiveSelf());
  EXPECT_EQ(hammer.Picture(), art::HammerFrame(0));
  host.StepSeconds(Hammer::kStrikeSeconds);
  EXPECT_EQ(hammer.Picture(), art::HammerFrame(art::kHammerStrikeFrame));
  host.StepSeconds(0.1);
  hammer.Play();  // a second strike starts over
  EXPECT_EQ(hammer.Picture(), art::HammerFrame(0));
  EXPECT_FLOAT_EQ(hammer.Alpha(), 1);
  // Rounded, not truncated, since a length just under a whole number of frames would otherwise
  // lose one and shift both checks below.
  const int frames = static_cast<int>(std::lround(hammer.Length() * 60));
  // One frame short of the end, counted from the second `Play`, which shows that the restart also
  // put off the hiding.
  host.Step(frames - 1);
  EXPECT_TRUE(hammer.ActiveSelf());
  host.Step(1);
  EXPECT_FALSE(hammer.ActiveSelf());
}

}  // namespace
