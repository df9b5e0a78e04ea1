// The clock's one moving part: a frame begins (see clock.h for the rules it keeps).
#include "engine/clock.h"

#include <cmath>

namespace engine {

void Clock::BeginFrame(double realDt) {
  // A NaN or negative frame length (a clock that went backwards) counts as 0; a huge one (the app
  // was in the background, a debugger stopped it) as the maximum.
  double dt = std::isfinite(realDt) && realDt > 0 ? realDt : 0.0;
  if (maxDeltaTime_ > 0 && dt > maxDeltaTime_) dt = maxDeltaTime_;
  const double scaled = dt * static_cast<double>(timeScale_);
  unscaledDeltaTime_ = static_cast<float>(dt);
  unscaledTime_ += dt;
  deltaTime_ = static_cast<float>(scaled);
  time_ += scaled;
  ++frameCount_;
  now_ = time_;
}

}  // namespace engine
