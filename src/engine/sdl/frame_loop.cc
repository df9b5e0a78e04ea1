#include "engine/sdl/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace engine::sdl {

namespace {
constexpr float kLongestTick = 0.25f;
constexpr float kScreenshotStep = 1.0f / 60.0f;

double Seconds(uint64_t counter) {
  return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

FrameLoop::FrameLoop(SdlHost& host, World& world, LoopConfig config)
    : host_(host), world_(world), config_(std::move(config)) {
  if (!(config_.speed > 0)) config_.speed = 1;
  // Screenshot frames follow each other at once; the first ones must already reach the window.
  if (!config_.screenshotFile.empty()) host_.WaitUntilShown();
}

float FrameLoop::MeasureTick() {
  if (!config_.screenshotFile.empty()) return kScreenshotStep;
  uint64_t now = SDL_GetPerformanceCounter();
  float dt = lastCounter_ ? static_cast<float>(Seconds(now - lastCounter_)) : 1.0f / 60.0f;
  lastCounter_ = now;
  return std::clamp(dt, 0.0f, kLongestTick);
}

void FrameLoop::RunEngineFrames(float tickSeconds) {
  const bool shooting = !config_.screenshotFile.empty();
  const int frames = std::max(1, static_cast<int>(std::ceil(config_.speed - 1e-4f)));
  const float frameSeconds = tickSeconds * config_.speed / frames;
  for (int i = 0; i < frames && !done_; ++i) {
    // Only the frame that will be shown needs drawing (the one saved is drawn when it comes).
    const bool drawn = i == frames - 1;
    world_.SetRenderer(drawn ? &host_.renderer() : nullptr);
    world_.RunOneFrame(frameSeconds);
    if (shooting) TakeScreenshotIfDue(drawn);
  }
  world_.SetRenderer(&host_.renderer());
}

bool FrameLoop::TakeScreenshotIfDue(bool drawn) {
  if (world_.Time().Time() < config_.screenshotAt - 1e-6) return false;
  // The frame saved is drawn now unless it was drawn just before (the one drawn last may be older).
  if (!drawn || !world_.DrewLastFrame()) host_.renderer().Render(world_.BuildDrawList());
  std::string error;
  if (host_.SaveScreenshot(config_.screenshotFile, &error)) {
    exitCode_ = 0;
  } else {
    Log("screenshot: " + error);
    exitCode_ = 1;
  }
  done_ = true;
  return true;
}

void FrameLoop::Pace() {
#ifndef __EMSCRIPTEN__
  int fps = host_.platform().TargetFrameRate();
  double period = 1.0 / (fps > 0 ? fps : 60);
  double now = Seconds(SDL_GetPerformanceCounter());
  // A deadline per frame, not a fixed sleep: time lost to one slow frame is not added to the next.
  nextDeadline_ = std::max(nextDeadline_ + period, now);
  if (nextDeadline_ - now > 0.001) SDL_Delay(static_cast<Uint32>((nextDeadline_ - now) * 1000));
#endif
}

void FrameLoop::WaitForWork() {
#ifndef __EMSCRIPTEN__
  double seconds = kLongestTick;
  if (const auto due = world_.NextDue()) {
    const float scale = world_.Time().TimeScale() * config_.speed;
    if (scale > 0) seconds = std::min(seconds, (*due - world_.Time().Time()) / scale);
  }
  if (seconds > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
  nextDeadline_ = Seconds(SDL_GetPerformanceCounter());
#endif
}

void FrameLoop::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  MusicPlayer& music = world_.Music();
  if (hidden) {
    musicWasPlaying_ = music.IsPlaying();
    if (musicWasPlaying_) music.Pause();
    return;
  }
  if (musicWasPlaying_) music.Play();
  lastCounter_ = 0;  // the time away does not count
  world_.RequestRedraw();
}

bool FrameLoop::Tick() {
  if (done_) return false;
  host_.PumpEvents();
  if (hidden_) {
#ifndef __EMSCRIPTEN__
    SDL_WaitEventTimeout(nullptr, static_cast<int>(kLongestTick * 1000));
#endif
    if (host_.platform().QuitRequested()) done_ = true;
    return !done_;
  }
  const bool shooting = !config_.screenshotFile.empty();
  RunEngineFrames(MeasureTick());
  const bool drew = world_.DrewLastFrame();
  if (drew) host_.Present();
  if (host_.platform().QuitRequested()) done_ = true;
  if (!done_ && !shooting) {
    if (drew || !world_.AtRest()) Pace();
    else WaitForWork();
  }
  return !done_;
}

int FrameLoop::Run() {
#ifdef __EMSCRIPTEN__
  // The page's visibility is the app's: a page in a background tab or behind another app hides
  // the game until it is seen again. This takes the place of SDL's own handler, which only posts
  // window events the game does not read.
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* loop) -> EM_BOOL {
        static_cast<FrameLoop*>(loop)->SetHidden(event->hidden);
        return EM_FALSE;
      });
  emscripten_set_main_loop_arg(
      [](void* loop) {
        if (!static_cast<FrameLoop*>(loop)->Tick()) emscripten_cancel_main_loop();
      },
      this, 0, 1);
#else
  while (Tick()) {
  }
#endif
  return exitCode_;
}

}  // namespace engine::sdl
