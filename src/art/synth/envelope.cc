// Intent: the shape of Envelope; see envelope.h.
#include "art/synth/envelope.h"

#include <cmath>

namespace art::synth {

namespace {
constexpr double kPi = 3.14159265358979323846;

// 0 at x = 0 rising smoothly to 1 at x = 1, flat at both ends.
double SmoothStep(double x) { return 0.5 - 0.5 * std::cos(kPi * x); }
}  // namespace

double Envelope::Held(double t) const {
  if (t < attack) return SmoothStep(t / attack);
  if (decay <= 0) return sustain;
  return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
}

double Envelope::At(double t, double gate) const {
  if (t <= 0) return 0;
  if (t < gate) return Held(t);
  double r = release > 0 ? (t - gate) / release : 1.0;
  if (r >= 1) return 0;
  return Held(gate) * (1.0 - SmoothStep(r));
}

}  // namespace art::synth
