// Intent: decouple the progression of game time from processor speed and from the player's pause.
//
// One Clock per World. Every frame advances it by the frame's real length (clamped, so that a frame
// after the app sat in the background does not jump the game by minutes); game time advances by that
// times `TimeScale()`. Delayed calls, routines and tweens all run on game time, so changing the
// scale speeds them up or slows them down alike. Times are doubles (a long run at 1/60 s steps stays
// exact to the frame); durations and deltas are floats.
//
// "Now" is the logical instant the engine is working at: the frame's game time, except while a
// delayed call, a routine step or a tween completion due at an earlier instant of this frame runs;
// then it is that instant. Anything scheduled from there (a call after 0.8 s, a tween of 0.3 s) is
// timed from the instant it was meant to happen, so chains of steps stay exact whatever the frame
// length.
#pragma once

namespace engine {

class Clock {
 public:
  // Game (scaled) time at this frame, seconds since the world started.
  double Time() const { return time_; }
  // Scaled length of this frame.
  float DeltaTime() const { return deltaTime_; }
  // Real (unscaled) time and frame length.
  double UnscaledTime() const { return unscaledTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Frames run so far (the first frame has FrameCount() == 1 while it runs).
  long FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // Negative values are taken as 0 (game time stands still; real time goes on).
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // The longest real frame length taken into account (default 0.25 s).
  float MaxDeltaTime() const { return maxDeltaTime_; }
  void SetMaxDeltaTime(float seconds) { maxDeltaTime_ = seconds; }

  // The logical instant now (see the intent above); equals Time() outside the frame's phases.
  double Now() const { return now_; }

  // Called by World::RunOneFrame only: starts a frame of real length `realDt` (clamped to 0..max).
  // A double, so that a host jumping several seconds to a due instant lands on it exactly.
  void BeginFrame(double realDt);
  // Called by the engine's phases only.
  void SetNow(double now) { now_ = now; }
  void ResetNow() { now_ = time_; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double now_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  float maxDeltaTime_ = 0.25f;
  long frameCount_ = 0;
};

// Tolerance in comparing a due instant with the frame's time: an event due at 3.70 s is reached by
// the frame whose accumulated time reads 3.6999999999 as well.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace engine
