// Intent: the two kinds of voice every sound is built from: a pitched tone (sine to warm, plucked
// or bell-like) and a swish of filtered noise. A voice is a plain description rendered to samples;
// sounds are voices placed in time (see mixdown.h).
//
// Rules kept:
// - Tones are additive: only partials below Nyquist are summed, so nothing aliases into a harsh
//   whistle at any pitch. Every voice is shaped by an Envelope, so it starts and ends at 0.
// - Pitch slides are exponential (even in musical intervals); a filter sweep follows the envelope.
// - The same description renders the same samples every time.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "art/synth/envelope.h"

namespace art::synth {

// Equal temperament, A4 = 440 Hz. The name form reads "C5", "F#4", "Bb3".
double Hz(int midiNote);
double Hz(std::string_view noteName);

enum class Wave {
  Sine,      // pure
  Triangle,  // soft, hollow: odd partials falling fast
  Warm,      // every partial at 1/n, rounded off: strings, pads, brass through a filter
};

struct Tone {
  double hz = 440;
  double glideTo = 0;    // end pitch of a slide; 0: no slide
  double glideTime = 0;  // seconds the slide takes
  double cents = 0;      // fixed detune, for chorus between two copies
  Wave wave = Wave::Sine;
  // Plucked strings lose their upper partials first: partial n fades with an extra
  // exp(-pluck * (n - 1) * t). 0: every partial follows the envelope alone.
  double pluck = 0;
  // Phase modulation by a sine at fmRatio * pitch (bells, mallets, electric piano); the depth
  // falls from fmIndex with time constant fmDecay seconds. fmIndex 0: none.
  double fmRatio = 1, fmIndex = 0, fmDecay = 0.2;
  // Low-pass at lowpassHz + sweepHz * envelope (0: no filter).
  double lowpassHz = 0, sweepHz = 0;
  Envelope env;
  double gate = 0.1;  // seconds held before the release
};

// Noise through a band-pass whose centre slides from fromHz to toHz over the voice's length.
struct Swish {
  std::uint32_t seed = 1;
  double fromHz = 2000, toHz = 2000;
  double q = 1.0;
  bool lowpass = false;  // keep everything below the cutoff instead of a band: thumps, rumble
  Envelope env;
  double gate = 0.05;
};

std::vector<float> Render(const Tone& tone, int rate);
std::vector<float> Render(const Swish& swish, int rate);

}  // namespace art::synth
