// Intent: run any screen with a virtual clock and no window, so tests and simulations can play
// the game through the same frame, ray casts and buttons as a player, in milliseconds.
//
// Rules kept: the host owns recording services and a memory store; it never sleeps. Touches are
// injected as screen pixels computed from world (or canvas) points through the real camera, so a
// tap exercises the real ray cast. `AdvanceToNextEvent()` jumps the clock straight to the next
// due delayed call, routine wait or tween end (one frame of exactly that length), which keeps every
// timeline exact while skipping the idle frames. The host captures the log while it lives (the
// newest `kKeptLogLines` lines at least, so a long run stays flat in memory). In
// debug builds every frame it runs ends with an assert on `World::IsConsistent()`.
#pragma once

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "engine/world.h"

namespace engine {

class HeadlessHost {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr size_t kKeptLogLines = 1000;

  explicit HeadlessHost(int screenWidth = 1080, int screenHeight = 2340);
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  ~HeadlessHost();

  World& GetWorld() { return world_; }
  double Time() const { return world_.Time().Time(); }

  // ---- time
  void Step(int frames = 1, double dt = kFrame);
  void StepSeconds(double seconds, double dt = kFrame);  // whole frames, at least `seconds`
  // Runs one frame that ends at the next due event; false (and no frame) when nothing is due.
  bool AdvanceToNextEvent();
  // Advances event by event (and frame by frame while input is pending) up to `seconds` more.
  void RunFor(double seconds);

  // ---- input (each injects and runs the frames it needs)
  void Tap(Vec3 worldPoint);
  void Drag(Vec3 fromWorld, Vec3 toWorld, int frames = 10);
  void TapScreen(Vec2 pixel);
  void TapCanvas(Vec2 canvasPoint);
  void Press(const RectNode& element);  // a tap on the element's centre
  void PressKey(Key key);
  // Turns the mouse wheel by `notches` (positive away from the user) with the pointer there.
  void Wheel(Vec2 canvasPoint, float notches);
  Vec2 WorldToPixel(Vec3 worldPoint) const;

  // ---- what happened
  RecordingPlatform& GetPlatform() { return platform_; }
  RecordingAudio& GetAudio() { return audio_; }
  RecordingMusic& GetMusic() { return music_; }
  MemoryStore& GetStore() { return store_; }
  const std::vector<std::string>& LogLines() const { return log_.Items(); }
  bool Logged(const std::string& fragment) const;
  // Warnings (engine::Warn) also go where the log went before the host took it: a run for a
  // person, not a test, shows them.
  void EchoWarnings(bool on) { echoWarnings_ = on; }

 private:
  void Capture(const std::string& line);

  RecordingPlatform platform_;
  RecordingAudio audio_;
  RecordingMusic music_;
  MemoryStore store_;
  RecentList<std::string> log_{kKeptLogLines};
  LogSink previousSink_;
  bool echoWarnings_ = false;
  World world_;
};

}  // namespace engine
