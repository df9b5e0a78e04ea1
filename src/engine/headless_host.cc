/*
 * Drives a World frame by frame on a virtual clock, with the log redirected into the host. Input
 * helpers turn world or canvas points into screen pixels, queue the event, then step so that the
 * world samples it. Time moves either in fixed frames or in jumps to the next due event, and
 * RunFor mixes the two.
 */
#include "engine/headless_host.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace engine {

// The sink goes in after log_ exists and before world_ is built, so lines logged during the
// world's construction are captured.
HeadlessHost::HeadlessHost(int screenWidth, int screenHeight)
    : platform_(screenWidth, screenHeight),
      previousSink_(SetLogSink([this](const std::string& line) { Capture(line); })),
      world_(Services{platform_, audio_, music_, store_}) {}

// Runs before the members are destroyed, so no later line reaches a dead log_. Nested hosts must
// end in reverse order.
HeadlessHost::~HeadlessHost() { SetLogSink(previousSink_); }

void HeadlessHost::Capture(const std::string& line) {
  log_.Add(line);
  if (!echoWarnings_ || !IsWarning(line)) return;
  // Calls the old sink directly, since Log would come straight back here.
  if (previousSink_) {
    previousSink_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void HeadlessHost::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    world_.RunOneFrame(dt);
    assert(world_.IsConsistent());
  }
}

void HeadlessHost::StepSeconds(double seconds, double dt) {
  // The epsilon keeps a quotient a rounding error above 30 from costing a 31st frame.
  int frames = static_cast<int>(std::ceil(seconds / dt - kTimeEpsilon));
  Step(std::max(frames, 0), dt);
}

bool HeadlessHost::AdvanceToNextEvent() {
  const std::optional<double> next = world_.NextDue();
  if (!next) return false;
  Clock& clock = world_.Time();
  double gameSeconds = std::max(0.0, *next - clock.Time());
  // The due time is in game seconds but the frame length is unscaled: at scale 2, an event 3
  // seconds ahead needs a 1.5 second frame.
  double scale = clock.TimeScale() > 0 ? clock.TimeScale() : 1.0;
  float savedMax = clock.MaxDeltaTime();
  clock.SetMaxDeltaTime(static_cast<float>(gameSeconds / scale) + 1.0f);  // no clamp on a jump
  world_.RunOneFrame(gameSeconds / scale);
  clock.SetMaxDeltaTime(savedMax);
  assert(world_.IsConsistent());
  return true;
}

void HeadlessHost::RunFor(double seconds) {
  const double end = Time() + seconds;
  while (Time() < end - kTimeEpsilon) {
    const std::optional<double> next = world_.NextDue();
    // Behaviours react to every frame, and input waits for one: step plainly then.
    if (!next || *next > end || world_.GetInput().HasPendingEvents()) {
      // The last frame is cut short so as not to run past the end.
      double left = end - Time();
      Step(1, std::min(left, kFrame));
      continue;
    }
    AdvanceToNextEvent();
  }
}

Vec2 HeadlessHost::WorldToPixel(Vec3 worldPoint) const {
  Vec3 p = world_.GetCamera().WorldToScreenPoint(worldPoint);
  return {p.x, p.y};
}

void HeadlessHost::TapScreen(Vec2 pixel) {
  Input& input = world_.GetInput();
  input.TouchBegan(0, pixel);
  // Lets the begin be sampled alone; otherwise the end would still be queued when the tap returns.
  Step();
  input.TouchEnded(0, pixel);
  Step();
}

void HeadlessHost::Tap(Vec3 worldPoint) { TapScreen(WorldToPixel(worldPoint)); }

void HeadlessHost::Drag(Vec3 fromWorld, Vec3 toWorld, int frames) {
  Input& input = world_.GetInput();
  frames = std::max(frames, 1);
  input.TouchBegan(0, WorldToPixel(fromWorld));
  Step();
  for (int i = 1; i <= frames; ++i) {
    // The last move lands exactly on toWorld, so a drag takes frames + 2 frames in all.
    input.TouchMoved(0, WorldToPixel(Lerp(fromWorld, toWorld, static_cast<float>(i) / frames)));
    Step();
  }
  input.TouchEnded(0, WorldToPixel(toWorld));
  Step();
}

void HeadlessHost::TapCanvas(Vec2 canvasPoint) {
  TapScreen(world_.GetCamera().CanvasToScreenPoint(canvasPoint));
}

void HeadlessHost::Press(const RectNode& element) {
  Vec2 min = element.RectMin(), size = element.Size();
  // The centre is found in the element's own space, then carried to the canvas, so its scale and
  // position count.
  Vec3 centre = element.TransformPoint({min.x + size.x / 2, min.y + size.y / 2, 0});
  TapCanvas({centre.x, centre.y});
}

void HeadlessHost::PressKey(Key key) {
  world_.GetInput().KeyPressed(key);
  Step();
}

void HeadlessHost::Wheel(Vec2 canvasPoint, float notches) {
  world_.GetInput().WheelScrolled(world_.GetCamera().CanvasToScreenPoint(canvasPoint), notches);
  Step();
}

bool HeadlessHost::Logged(const std::string& fragment) const {
  return std::any_of(LogLines().begin(), LogLines().end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace engine
