#include "engine/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Clock;

struct ClockRow {
  const char* name;
  float timeScale;
  float maxDt;
  float realDt;
  float wantDelta;
  float wantUnscaledDelta;
};

TEST(Clock, OneFrameScalesAndClamps) {
  const ClockRow rows[] = {
      {"plain 60 fps", 1, 0.25f, 1 / 60.f, 1 / 60.f, 1 / 60.f},
      {"double speed", 2, 0.25f, 0.01f, 0.02f, 0.01f},
      {"paused", 0, 0.25f, 0.01f, 0, 0.01f},
      {"back from the background", 1, 0.25f, 120, 0.25f, 0.25f},
      {"clamp then scale", 3, 0.1f, 5, 0.3f, 0.1f},
      {"negative dt", 1, 0.25f, -1, 0, 0},
      {"nan dt", 1, 0.25f, std::numeric_limits<float>::quiet_NaN(), 0, 0},
  };
  for (const ClockRow& r : rows) {
    SCOPED_TRACE(r.name);
    Clock c;
    c.SetTimeScale(r.timeScale);
    c.SetMaxDeltaTime(r.maxDt);
    c.BeginFrame(r.realDt);
    EXPECT_FLOAT_EQ(c.DeltaTime(), r.wantDelta);
    EXPECT_FLOAT_EQ(c.UnscaledDeltaTime(), r.wantUnscaledDelta);
    EXPECT_NEAR(c.Time(), r.wantDelta, 1e-6);
    EXPECT_NEAR(c.UnscaledTime(), r.wantUnscaledDelta, 1e-6);
    EXPECT_EQ(c.Now(), c.Time());
    EXPECT_EQ(c.FrameCount(), 1);
  }
}

TEST(Clock, NegativeScaleIsZero) {
  Clock c;
  c.SetTimeScale(-2);
  EXPECT_EQ(c.TimeScale(), 0);
}

TEST(Clock, SixtyFramesPerSecondStayExactToTheFrame) {
  Clock c;
  for (int i = 0; i < 222; ++i) c.BeginFrame(1.0f / 60.0f);
  // 222 frames are 3.70 s (the end of the deal): within the engine's tolerance, not a frame off.
  EXPECT_NEAR(c.Time(), 3.7, 1e-4);
  EXPECT_EQ(c.FrameCount(), 222);
}

TEST(Clock, AJumpOfSecondsLandsExactly) {
  // The headless host jumps straight to a due instant: the frame length is a double, so the clock
  // lands on 3.7 exactly (a float 3.7 would fall about 1e-7 s short).
  Clock c;
  c.SetMaxDeltaTime(10);
  c.BeginFrame(3.7);
  EXPECT_EQ(c.Time(), 3.7);
  c.BeginFrame(1.7);
  EXPECT_NEAR(c.Time(), 5.4, 1e-12);
}

TEST(Clock, NowFollowsTheFrameUnlessAPhaseMovesIt) {
  Clock c;
  c.BeginFrame(0.1f);
  c.SetNow(0.05);
  EXPECT_DOUBLE_EQ(c.Now(), 0.05);
  c.ResetNow();
  EXPECT_DOUBLE_EQ(c.Now(), c.Time());
  c.SetNow(0.07);
  c.BeginFrame(0.1f);
  EXPECT_DOUBLE_EQ(c.Now(), c.Time());
}

}  // namespace
