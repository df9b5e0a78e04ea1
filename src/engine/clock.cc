// The clock's one moving part: a frame begins (see clock.h for the rules it keeps).
#include "engine/clock.h"

#include <cmath>

namespace engine {

void Clock::BeginFrame(float realDt) {
  // A NaN or negative frame length (a clock that went backwards) counts as 0; a huge one (the app
  // was in the background, a debugger stopped it) as the maximum.
  float dt = std::isfinite(realDt) && realDt > 0 ? realDt : 0.0f;
  if (maxDeltaTime_ > 0 && dt > maxDeltaTime_) dt = maxDeltaTime_;
  unscaledDeltaTime_ = dt;
  unscaledTime_ += dt;
  deltaTime_ = dt * timeScale_;
  time_ += static_cast<double>(dt) * static_cast<double>(timeScale_);
  ++frameCount_;
  now_ = time_;
}

}  // namespace engine
