// Intent: drive the engine's one frame function from real time, the same way on every platform:
// the desktop calls `Run()`, a browser build hands `Tick()` to its main-loop callback.
//
// Rules kept:
// - A tick is: events, the engine frame (World::RunOneFrame), an optional screenshot, present,
//   then pacing. Real time is measured; a tick longer than a quarter second (the app sat in the
//   background, a debugger stopped it) counts as a quarter second, so the game never jumps.
// - Only a frame that shows something new is presented. When nothing moves (the world is at rest
//   and its frame was the same as the last), the desktop loop sleeps until an event comes or the
//   next delayed call, routine or tween is due (a quarter second at most, so a behaviour watching
//   the clock still sees it move): a still screen costs next to nothing. A browser calls every
//   animation frame and only the drawing is spared.
// - Hidden (`SetHidden`: the page or the app is not seen), the loop runs no frame, draws nothing
//   and the music pauses; shown again, the game goes on where it was, as if no time had passed,
//   and the screen is drawn afresh.
// - `speed` scales time for the whole run. Above 1, a tick runs as many engine frames as the
//   speed asks (each no longer than a real frame), so timelines keep their frame-sized steps; only
//   the last of them is drawn.
// - Pacing keeps to the platform's target frame rate (60 unless the game sets another) when vsync
//   does not: a tick that finished early waits out the rest of its frame. A browser paces itself.
// - Screenshot mode steps fixed frames of 1/60 s (times the speed) as fast as it can, so the same
//   seed gives the same picture; the frame at which game time reaches the requested instant is
//   drawn and saved and the loop ends (exit code 0, or 1 when the file cannot be written). Other
//   ticks draw only their last frame, as in play, so a higher speed draws fewer frames.
#pragma once

#include <cstdint>
#include <string>

#include "engine/world.h"
#include "engine/sdl/sdl_host.h"

namespace engine::sdl {

struct LoopConfig {
  float speed = 1;
  std::string screenshotFile;  // empty: no screenshot
  double screenshotAt = 0;     // game seconds
};

class FrameLoop {
 public:
  FrameLoop(SdlHost& host, World& world, LoopConfig config);

  // One tick (see above). False once the run is over.
  bool Tick();
  // Ticks until the run is over; returns the exit code.
  int Run();
  int ExitCode() const { return exitCode_; }
  void SetHidden(bool hidden);
  bool Hidden() const { return hidden_; }

 private:
  float MeasureTick();
  void RunEngineFrames(float tickSeconds);
  // `drawn`: whether this frame has been drawn already.
  bool TakeScreenshotIfDue(bool drawn);
  void Pace();
  // Sleeps until an event or the world's next due instant, at most a quarter second.
  void WaitForWork();

  SdlHost& host_;
  World& world_;
  LoopConfig config_;
  bool done_ = false;
  bool hidden_ = false, musicWasPlaying_ = false;
  int exitCode_ = 0;
  uint64_t lastCounter_ = 0;
#ifndef __EMSCRIPTEN__
  double nextDeadline_ = 0;  // seconds on the performance counter (a browser paces itself)
#endif
};

}  // namespace engine::sdl
