// Intent: the layers both music tracks are arranged from, so the two share one way of holding a
// chord, picking an arpeggio and walking a bass, and differ only in their harmony and feel.
//
// Rules kept: a track is bars of one chord each in 4/4; times are in beats from the loop start and
// everything is placed on a looping mixdown, so a note ringing past the last bar sounds at the
// start of the first.
#pragma once

#include <array>
#include <vector>

#include "art/synth/mixdown.h"

namespace art::synth {

struct Bar {
  int bass;                   // MIDI note of the bass
  std::array<int, 4> chord;   // MIDI notes of the chord, low to high
};

struct Arrangement {
  double bpm;
  std::vector<Bar> bars;

  double Beat() const { return 60.0 / bpm; }
  double Seconds() const { return bars.size() * 4 * Beat(); }
  Mixdown MakeLoop() const { return Mixdown::Loop(Seconds()); }
};

// The chord held for the whole bar, two slightly detuned copies spread left and right.
void PadLayer(Mixdown& m, const Arrangement& a, float gain);

// Plucked notes at `stepsPerBeat`, each step an index into the bar's chord and, from 4 on, the
// same notes an octave up; a negative step is a rest. `patterns` are used in turn, one a bar.
void ArpeggioLayer(Mixdown& m, const Arrangement& a, int stepsPerBeat,
                   const std::vector<std::vector<int>>& patterns, int transpose, float gain);

// The bass note at each of `beats` (from the bar's start), held `hold` beats.
void BassLayer(Mixdown& m, const Arrangement& a, const std::vector<double>& beats, double hold,
               float gain);

}  // namespace art::synth
