// Intent: the few filters the sounds are shaped with: a gentle one-pole for taking off DC and
// rumble, a resonant state-variable filter whose cutoff may move every sample (swishes, brass),
// and a damped delay line for the music's echoes.
//
// Rules kept:
// - Each filter is a small object with its state; Set* may be called every sample.
// - The state-variable filter is the trapezoidal (zero-delay) form, stable for any cutoff below
//   Nyquist, so sweeping it cannot blow up.
#pragma once

#include <cstddef>
#include <vector>

namespace art::synth {

class OnePole {
 public:
  void SetCutoff(double hz, double rate);
  float Lowpass(float x);
  float Highpass(float x) { return x - Lowpass(x); }

 private:
  float a_ = 1, low_ = 0;
};

class StateVariable {
 public:
  struct Out {
    float low, band, high;
  };
  // `q` 0.5..10: 0.707 is flat, higher rings at the cutoff.
  void Set(double hz, double q, double rate);
  Out Process(float x);

 private:
  float g_ = 0, k_ = 1.414f, a1_ = 1, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

// A delay whose output is a little darker than its input, as an echo in a room is; feeding it
// back (the caller's choice of where) makes each repeat darker still.
class DampedDelay {
 public:
  DampedDelay(int delayFrames, double dampHz, double rate);
  float Process(float x);

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
  OnePole damp_;
};

}  // namespace art::synth
