/*
 * Checks the easing functions at their ends, middle and in overall shape, then the keyframed
 * curves. A table gives each ease its midpoint and says whether it may ever fall. Curves are
 * compared with values worked out by hand from their keys and tangents.
 */
#include "engine/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;

struct EaseRow {
  Ease ease;
  float mid;  // value at t = 0.5
  // False for the eases that overshoot or bounce; they skip the walk that checks for falling
  // values.
  bool monotonic;
};

// Endpoints need no columns, since every ease must give 0 at 0 and 1 at 1. A midpoint below 0 or
// above 1 is the overshoot of the Back eases.
const EaseRow kEases[] = {
    {Ease::Linear, 0.5f, true},
    {Ease::InSine, 1 - std::cos(3.14159265f / 4), true},
    {Ease::OutSine, std::sin(3.14159265f / 4), true},
    {Ease::InOutSine, 0.5f, true},
    {Ease::InQuad, 0.25f, true},
    {Ease::OutQuad, 0.75f, true},
    {Ease::InOutQuad, 0.5f, true},
    {Ease::InCubic, 0.125f, true},
    {Ease::OutCubic, 0.875f, true},
    {Ease::InOutCubic, 0.5f, true},
    {Ease::InBack, -0.0876975f, false},
    {Ease::OutBack, 1.0876975f, false},
    {Ease::OutBounce, 0.765625f, false},
};

TEST(Ease, EndpointsMidpointsAndShape) {
  for (const EaseRow& r : kEases) {
    SCOPED_TRACE(engine::EaseName(r.ease));
    // Compared exactly, unlike the midpoint: a finished motion must land on its target, not close
    // to it.
    EXPECT_EQ(engine::Evaluate(r.ease, 0), 0.0f);
    EXPECT_EQ(engine::Evaluate(r.ease, 1), 1.0f);
    EXPECT_NEAR(engine::Evaluate(r.ease, 0.5f), r.mid, 1e-5f);
    // Out of range progress is clamped.
    EXPECT_EQ(engine::Evaluate(r.ease, -0.5f), 0.0f);
    EXPECT_EQ(engine::Evaluate(r.ease, 1.5f), 1.0f);
    if (r.monotonic) {
      float previous = 0;
      for (int i = 1; i <= 100; ++i) {
        float v = engine::Evaluate(r.ease, i / 100.0f);
        EXPECT_GE(v, previous) << "at t = " << i / 100.0f;
        previous = v;
      }
    }
  }
}

TEST(Ease, OutQuadIsTheDefault) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

TEST(Ease, InOutCurvesAreSymmetric) {
  // The second half mirrors the first, so values at t and 1 - t add up to 1. For InOutQuad that is
  // 0.125 at 0.25 and 0.875 at 0.75.
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic}) {
    SCOPED_TRACE(engine::EaseName(e));
    for (float t : {0.1f, 0.25f, 0.4f}) {
      EXPECT_NEAR(engine::Evaluate(e, t) + engine::Evaluate(e, 1 - t), 1.0f, 1e-5f);
    }
  }
}

TEST(Curve, KeyframesWithTangents) {
  // A pop-up: overshoot to 1.3 at the middle, settle at 1; flat tangents.
  engine::Curve curve({{1, 1}, {0, 0}, {0.5f, 1.3f}});  // given out of order on purpose
  // With flat tangents the value halfway between two keys is their mean: (0 + 1.3) / 2 = 0.65 and
  // (1.3 + 1) / 2 = 1.15. Outside the keys the nearest end value holds.
  struct Row {
    float t, want;
  } rows[] = {
      {-1, 0}, {0, 0}, {0.25f, 0.65f}, {0.5f, 1.3f}, {0.75f, 1.15f}, {1, 1}, {2, 1},
  };
  for (const Row& r : rows) EXPECT_NEAR(curve.Evaluate(r.t), r.want, 1e-5f) << "t = " << r.t;

  // A linear ramp written with slopes of 1 is exactly linear between its keys.
  engine::Curve ramp({{0, 0, 1, 1}, {1, 1, 1, 1}});
  for (float t : {0.1f, 0.33f, 0.9f}) EXPECT_NEAR(ramp.Evaluate(t), t, 1e-5f);
}

TEST(Curve, EmptyIsLinearAndSmoothPassesThroughItsPoints) {
  engine::Curve empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_FLOAT_EQ(empty.Evaluate(0.3f), 0.3f);

  engine::Curve smooth = engine::Curve::Smooth({{0, 0}, {0.4f, 0.8f}, {1, 1}});
  EXPECT_NEAR(smooth.Evaluate(0), 0, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(0.4f), 0.8f, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(1), 1, 1e-6f);
  // No exact value is fixed between the keys, just that the curve stays strictly between its
  // neighbours 0 and 0.8.
  EXPECT_GT(smooth.Evaluate(0.2f), 0);
  EXPECT_LT(smooth.Evaluate(0.2f), 0.8f);
}

}  // namespace
