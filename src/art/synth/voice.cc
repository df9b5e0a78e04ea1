// Intent: rendering the voices of voice.h to samples.
#include "art/synth/voice.h"

#include <array>
#include <cassert>
#include <cmath>
#include <complex>

#include "art/synth/filter.h"
#include "art/synth/noise.h"

namespace art::synth {

namespace {
constexpr double kTwoPi = 6.28318530717958647692;
constexpr int kMaxPartials = 12;

using Partials = std::array<double, kMaxPartials>;

Partials PartialsOf(Wave wave) {
  Partials p{};
  switch (wave) {
    case Wave::Sine:
      p[0] = 1;
      break;
    case Wave::Triangle:
      for (int n = 1; n <= kMaxPartials; n += 2) p[n - 1] = ((n / 2) % 2 ? -1.0 : 1.0) / (n * n);
      break;
    case Wave::Warm:
      // 1/n is a saw; the extra roll-off keeps the top from buzzing.
      for (int n = 1; n <= kMaxPartials; ++n) p[n - 1] = 1.0 / n * std::exp(-0.15 * (n - 1));
      break;
  }
  return p;
}

size_t FramesFor(double seconds, int rate) {
  return static_cast<size_t>(std::ceil(seconds * rate)) + 1;
}
}  // namespace

double Hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

double Hz(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  assert(name.size() >= 2 && name[0] >= 'A' && name[0] <= 'G');
  int note = kSteps[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++note, ++i;
  else if (name[i] == 'b') --note, ++i;
  int octave = name[i] - '0';
  return Hz(12 * (octave + 1) + note);
}

std::vector<float> Render(const Tone& tone, int rate) {
  std::vector<float> out(FramesFor(tone.env.Length(tone.gate), rate), 0.0f);
  const double detune = std::pow(2.0, tone.cents / 1200.0);
  const double highest = std::max(tone.hz, tone.glideTo) * detune;
  // The partials that stay below Nyquist at the highest pitch, each with its own fade for plucks.
  Partials amplitude = PartialsOf(tone.wave), fade{};
  int count = 0;
  while (count < kMaxPartials && (count + 1) * highest < rate * 0.45) {
    fade[count] = std::exp(-tone.pluck * count / rate);
    ++count;
  }
  // The phase is a unit complex number turned by one step a sample: no sine per sample, and the
  // step is worked out again only while the pitch slides.
  const bool slides = tone.glideTo > 0 && tone.glideTime > 0;
  std::complex<double> phase = 1, step = std::polar(1.0, kTwoPi * tone.hz * detune / rate);
  double modPhase = 0;
  StateVariable filter;
  if (tone.lowpassHz > 0) filter.Set(tone.lowpassHz, 0.707, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double level = tone.env.At(t, tone.gate);
    double hz = tone.hz * detune;
    if (slides) {
      hz *= std::pow(tone.glideTo / tone.hz, std::min(t / tone.glideTime, 1.0));
      step = std::polar(1.0, kTwoPi * hz / rate);
    }
    // sin(n * phase + mod) for every n by the angle-sum recurrence, started from sin(mod) and
    // sin(mod - phase).
    double now = 0, before = -phase.imag();
    if (tone.fmIndex > 0) {
      double mod = tone.fmIndex * std::exp(-t / tone.fmDecay) * std::sin(modPhase);
      modPhase = std::fmod(modPhase + kTwoPi * hz * tone.fmRatio / rate, kTwoPi);
      now = std::sin(mod);
      before = now * phase.real() - std::cos(mod) * phase.imag();
    }
    double twoCos = 2 * phase.real(), sum = 0;
    for (int n = 0; n < count; ++n) {
      double next = twoCos * now - before;
      before = now;
      now = next;
      sum += amplitude[n] * now;
      amplitude[n] *= fade[n];
    }
    phase *= step;
    // Rounding would let it drift off the unit circle; one Newton step a sample holds it there.
    phase *= 1.5 - 0.5 * std::norm(phase);
    float x = static_cast<float>(sum * level);
    if (tone.lowpassHz > 0) {
      // A sweeping cutoff moves slowly next to the audio; every 16th sample is close enough.
      if (tone.sweepHz > 0 && i % 16 == 0)
        filter.Set(tone.lowpassHz + tone.sweepHz * level, 0.707, rate);
      x = filter.Process(x).low;
    }
    out[i] = x;
  }
  return out;
}

std::vector<float> Render(const Swish& swish, int rate) {
  std::vector<float> out(FramesFor(swish.env.Length(swish.gate), rate), 0.0f);
  Noise noise(swish.seed);
  StateVariable filter;
  // Above a card's own rustle, noise is only hiss; taking the very top off keeps swishes soft.
  OnePole soften;
  soften.SetCutoff(7000, rate);
  double length = static_cast<double>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double hz = swish.fromHz * std::pow(swish.toHz / swish.fromHz, t / length);
    filter.Set(hz, swish.q, rate);
    StateVariable::Out f = filter.Process(noise.Next());
    float x = swish.lowpass ? f.low : soften.Lowpass(f.band);
    out[i] = static_cast<float>(x * swish.env.At(t, swish.gate));
  }
  return out;
}

}  // namespace art::synth
