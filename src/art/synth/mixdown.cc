// Intent: placing, echoing and finishing; see mixdown.h.
#include "art/synth/mixdown.h"

#include <algorithm>
#include <cmath>

#include "art/synth/filter.h"

namespace art::synth {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kEdgeFadeSeconds = 0.003;

// A loop loses its plain average, because shifting all samples equally leaves the join between end
// and start as it was; a filter starting from rest would treat the two ends differently. One-shot
// effects get a 12 Hz highpass instead.
void RemoveDc(std::vector<float>& samples, bool loop, int rate) {
  if (loop) {
    double mean = 0;
    for (float x : samples) mean += x;
    mean /= std::max<size_t>(samples.size(), 1);
    for (float& x : samples) x -= static_cast<float>(mean);
    return;
  }
  OnePole dc;
  dc.SetCutoff(12.0, rate);
  for (float& x : samples) x = dc.Highpass(x);
}

void FadeEdges(std::vector<float>& samples, int rate) {
  // Capped at half the clip so the two fades never overlap; at 44100 Hz each lasts 132 frames.
  size_t n = std::min(static_cast<size_t>(kEdgeFadeSeconds * rate), samples.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / n));
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}
}  // namespace

// Zero loopFrames marks an effect: its channel starts empty and Add lengthens it as needed, while
// a loop keeps its length.
Mixdown::Mixdown(int rate, int channels, size_t loopFrames) : loopFrames_(loopFrames) {
  clip_.rate = rate;
  clip_.channels.assign(channels, std::vector<float>(loopFrames, 0.0f));
}

Mixdown Mixdown::Effect(int rate) { return Mixdown(rate, 1, 0); }

Mixdown Mixdown::Loop(double seconds, int rate) {
  return Mixdown(rate, 2, static_cast<size_t>(std::lround(seconds * rate)));
}

void Mixdown::Add(const std::vector<float>& sound, double atSeconds, float gain, float pan) {
  size_t at = static_cast<size_t>(std::lround(std::max(atSeconds, 0.0) * rate()));
  if (loopFrames_ == 0) {
    auto& mono = clip_.channels[0];
    if (mono.size() < at + sound.size()) mono.resize(at + sound.size(), 0.0f);
    for (size_t i = 0; i < sound.size(); ++i) mono[at + i] += gain * sound[i];
    return;
  }
  // Pan becomes an angle from 0 to a quarter turn, keeping the combined power even: centre gives
  // each side about 0.71 of the gain, and -1 gives the left all of it.
  double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4;
  float sides[2] = {static_cast<float>(gain * std::cos(angle)),
                    static_cast<float>(gain * std::sin(angle))};
  for (size_t c = 0; c < 2; ++c) {
    auto& channel = clip_.channels[c];
    // Tails wrap round to the start: in a 1000-frame loop, a 200-frame sound placed at 900 ends on
    // frames 0 to 99.
    for (size_t i = 0; i < sound.size(); ++i) channel[(at + i) % loopFrames_] += sides[c] * sound[i];
  }
}

// Needs the two channels of a Loop, and echoes only what was added before the call.
void Mixdown::LoopEcho(double delaySeconds, float feedback, float wet) {
  // Ping-pong: each side's echo feeds the other side's delay line.
  int delay = static_cast<int>(std::lround(delaySeconds * rate()));
  DampedDelay left(delay, 3000, rate()), right(delay, 3000, rate());
  auto& l = clip_.channels[0];
  auto& r = clip_.channels[1];
  std::vector<float> dry[2] = {l, r};
  float fromLeft = 0, fromRight = 0;
  // The first pass only fills the delay lines; the echoes of the second are those of a loop that
  // has been playing, and by then the first pass has died away under the feedback.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < loopFrames_; ++i) {
      float mid = 0.5f * (dry[0][i] + dry[1][i]);
      fromLeft = left.Process(mid + feedback * fromRight);
      // The left side repeats after one delay, the right after two, then the left again after
      // about three, each crossing scaled by feedback.
      fromRight = right.Process(feedback * fromLeft);
      if (pass == 1) {
        l[i] = dry[0][i] + wet * fromLeft;
        r[i] = dry[1][i] + wet * fromRight;
      }
    }
  }
}

// Peak is measured after offset removal and fades, across all channels, so one gain hits the
// target and keeps the stereo balance; -5 dB means a peak near 0.56. The clip is moved out, so the
// Mixdown is spent afterwards.
Clip Mixdown::Finish(double peakDb) && {
  bool loop = loopFrames_ > 0;
  float peak = 0;
  for (auto& channel : clip_.channels) {
    RemoveDc(channel, loop, rate());
    if (!loop) FadeEdges(channel, rate());
    for (float x : channel) peak = std::max(peak, std::fabs(x));
  }
  // A silent clip stays silent instead of dividing by zero.
  if (peak > 0) {
    float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (auto& channel : clip_.channels)
      for (float& x : channel) x *= gain;
  }
  return std::move(clip_);
}

}  // namespace art::synth
