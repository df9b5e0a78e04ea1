// Intent: the settings of each instrument; see instruments.h.
#include "art/synth/instruments.h"

#include <algorithm>

namespace art::synth {

Tone PluckedString(double hz, double ring) {
  Tone t;
  t.hz = hz;
  t.wave = Wave::Warm;
  t.pluck = 7;
  t.env = {0.003, ring * 0.45, 0.0, ring * 0.6};
  t.gate = ring * 0.5;
  t.lowpassHz = std::min(hz * 6, 7000.0);
  return t;
}

Tone Bell(double hz, double ring) {
  Tone t;
  t.hz = hz;
  t.fmRatio = 3.5;  // an unharmonic partial is what makes it ring like metal
  t.fmIndex = 1.1;
  t.fmDecay = ring * 0.25;
  t.env = {0.002, ring * 0.4, 0.0, ring * 0.6};
  t.gate = ring * 0.4;
  return t;
}

Tone Mallet(double hz) {
  Tone t;
  t.hz = hz;
  t.fmRatio = 4;
  t.fmIndex = 1.4;
  t.fmDecay = 0.025;
  t.env = {0.002, 0.09, 0.0, 0.12};
  t.gate = 0.05;
  return t;
}

Tone ElectricPiano(double hz, double gate) {
  Tone t;
  t.hz = hz;
  t.fmRatio = 1;
  t.fmIndex = 1.0;
  t.fmDecay = 0.25;
  t.env = {0.004, 0.7, 0.25, 0.35};
  t.gate = gate;
  return t;
}

Tone Pad(double hz, double gate) {
  Tone t;
  t.hz = hz;
  t.wave = Wave::Warm;
  // Long notes swell and fade slowly; a short one under a jingle must not outlast it.
  t.env = {std::min(1.2, gate * 0.4), 2.0, 0.75, std::clamp(gate * 0.5, 0.3, 1.6)};
  t.gate = gate;
  t.lowpassHz = 700;
  t.sweepHz = 500;
  return t;
}

Tone Brass(double hz, double gate) {
  Tone t;
  t.hz = hz;
  t.wave = Wave::Warm;
  t.env = {0.025, 0.3, 0.6, 0.25};
  t.gate = gate;
  t.lowpassHz = 500;
  t.sweepHz = 2200;
  return t;
}

Tone Bass(double hz, double gate) {
  Tone t;
  t.hz = hz;
  t.wave = Wave::Triangle;
  t.env = {0.012, 0.8, 0.5, 0.2};
  t.gate = gate;
  t.lowpassHz = 500;
  return t;
}

Tone SoftBlip(double fromHz, double toHz, double length) {
  Tone t;
  t.hz = fromHz;
  t.glideTo = toHz;
  t.glideTime = length * 0.6;
  t.fmRatio = 2;
  t.fmIndex = 0.3;  // a hint of overtone so it reads on a phone's small speaker
  t.fmDecay = length * 0.5;
  t.env = {0.008, length * 0.5, 0.2, length * 0.45};
  t.gate = length * 0.55;
  return t;
}

Swish CardSlide(std::uint32_t seed, double fromHz, double toHz, double length) {
  Swish s;
  s.seed = seed;
  s.fromHz = fromHz;
  s.toHz = toHz;
  s.q = 0.8;
  s.env = {length * 0.25, length * 0.3, 0.0, length * 0.45};
  s.gate = length * 0.55;
  return s;
}

}  // namespace art::synth
