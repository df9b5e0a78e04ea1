// Intent: the arranging of music_parts.h.
#include "art/synth/music_parts.h"

#include "art/synth/instruments.h"

namespace art::synth {

// Adds three independent layers of notes to one mixdown, each walking the arrangement's bars and
// turning bars and beats into seconds through Beat(). A bar is taken as four beats throughout. No
// layer reads what another has added, so a track can use whichever it needs.
void PadLayer(Mixdown& m, const Arrangement& a, float gain) {
  double bar = 4 * a.Beat();
  for (size_t b = 0; b < a.bars.size(); ++b) {
    for (int note : a.bars[b].chord) {
      for (double cents : {-6.0, 6.0}) {
        Tone pad = Pad(Hz(note), bar);
        pad.cents = cents;
        m.Add(pad, b * bar, gain, cents < 0 ? -0.5f : 0.5f);
      }
    }
  }
}

void ArpeggioLayer(Mixdown& m, const Arrangement& a, int stepsPerBeat,
                   const std::vector<std::vector<int>>& patterns, int transpose, float gain) {
  double step = a.Beat() / stepsPerBeat;
  for (size_t b = 0; b < a.bars.size(); ++b) {
    // Needs at least one pattern, since the bar number is taken modulo their count.
    const std::vector<int>& pattern = patterns[b % patterns.size()];
    const auto& chord = a.bars[b].chord;
    for (size_t s = 0; s < pattern.size(); ++s) {
      int index = pattern[s];
      if (index < 0) continue;
      // Index 5 with transpose 12 gives chord[1] + 24, the second chord note two octaves up.
      int note = chord[index % 4] + 12 * (index / 4) + transpose;
      // Notes drift gently across the field rather than sitting in one place.
      float pan = (s % 2 == 0 ? -0.35f : 0.35f);
      // Bar 1, step 3 at two steps a beat is step 11, so beat 5.5.
      m.Add(PluckedString(Hz(note), 0.9), (b * 4 * stepsPerBeat + s) * step, gain, pan);
    }
  }
}

void BassLayer(Mixdown& m, const Arrangement& a, const std::vector<double>& beats, double hold,
               float gain) {
  for (size_t b = 0; b < a.bars.size(); ++b)
    for (double beat : beats)
      m.Add(Bass(Hz(a.bars[b].bass), hold * a.Beat()), (b * 4 + beat) * a.Beat(), gain);
}

}  // namespace art::synth
