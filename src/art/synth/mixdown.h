// Intent: putting voices together into a finished clip: an effect (mono, as long as its voices
// ring) or a music loop (stereo, a fixed length whose end runs straight into its start).
//
// Rules kept:
// - An effect grows to fit whatever is placed in it. A loop wraps: whatever rings past its end is
//   added at its start, so the loop is seamless by construction, tails and echoes included.
// - Finishing an effect takes off DC, fades the first and last few milliseconds (so the first
//   and last samples are exactly 0) and scales it to its peak. Finishing a loop takes off DC
//   and scales it, and nothing else: a fade would break the seam.
// - Pan is equal-power, -1 left to +1 right.
#pragma once

#include <cstddef>
#include <vector>

#include "art/synth/voice.h"

namespace art::synth {

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;  // the tracks are soft and dark; half the rate, half the size

struct Clip {
  int rate = kEffectRate;
  std::vector<std::vector<float>> channels;  // one (mono) or two (left, right)
  size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

class Mixdown {
 public:
  static Mixdown Effect(int rate = kEffectRate);
  static Mixdown Loop(double seconds, int rate = kMusicRate);

  int rate() const { return clip_.rate; }
  size_t LoopFrames() const { return loopFrames_; }

  void Add(const std::vector<float>& sound, double atSeconds, float gain = 1, float pan = 0);
  void Add(const Tone& tone, double atSeconds, float gain = 1, float pan = 0) {
    Add(Render(tone, rate()), atSeconds, gain, pan);
  }
  void Add(const Swish& swish, double atSeconds, float gain = 1, float pan = 0) {
    Add(Render(swish, rate()), atSeconds, gain, pan);
  }

  // A stereo echo over the whole loop, repeats alternating sides, mixed in at `wet`. Run as if
  // the loop had already been playing, so the echoes of its end sound at its start.
  void LoopEcho(double delaySeconds, float feedback, float wet);

  // The clip scaled so its highest sample is `peakDb` (dBFS, below 0).
  Clip Finish(double peakDb) &&;

 private:
  Mixdown(int rate, int channels, size_t loopFrames);

  Clip clip_;
  size_t loopFrames_;  // 0: an effect, grows as needed
};

}  // namespace art::synth
