// Intent: the arithmetic of the filters; see filter.h.
#include "art/synth/filter.h"

#include <algorithm>
#include <cmath>

namespace art::synth {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void OnePole::SetCutoff(double hz, double rate) {
  // The step towards the input: 3000 Hz at a rate of 48000 gives about 0.32.
  a_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / rate));
}

float OnePole::Lowpass(float x) {
  low_ += a_ * (x - low_);
  return low_;
}

void StateVariable::Set(double hz, double q, double rate) {
  // The tangent runs away at half the rate, so the cutoff stops at 0.45 of it, 21600 Hz at 48000.
  double limited = std::clamp(hz, 10.0, rate * 0.45);
  g_ = static_cast<float>(std::tan(kPi * limited / rate));
  k_ = static_cast<float>(1.0 / std::max(q, 0.1));
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// ic1_ and ic2_ carry the state between samples, and Set leaves them alone, so the cutoff can move
// mid-sound.
StateVariable::Out StateVariable::Process(float x) {
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

DampedDelay::DampedDelay(int delayFrames, double dampHz, double rate)
    : line_(static_cast<size_t>(std::max(delayFrames, 1)), 0.0f) {
  damp_.SetCutoff(dampHz, rate);
}

float DampedDelay::Process(float x) {
  float out = line_[at_];
  // Written after the read, so a sample comes back exactly line_.size() calls later.
  line_[at_] = damp_.Lowpass(x);
  at_ = (at_ + 1) % line_.size();
  return out;
}

}  // namespace art::synth
