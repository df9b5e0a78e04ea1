// Intent: the banners and the score sheet's verdicts: a bright arpeggio for gin and a bigger one
// for big gin, a sting for an undercut, a cheerful jingle for a won hand and a gentle falling
// phrase for a lost one, and a longer, fuller version of each for the end of a game.
//
// All in C major (A minor for losing) so that, overlapping the music, they never clash hard.
// Up to about a second and a half; the game-end pair may ring a little longer.
#include <initializer_list>
#include <string_view>

#include "art/synth/catalogue.h"
#include "art/synth/instruments.h"

namespace art::synth {

namespace {

struct Note {
  std::string_view name;
  double at;
};

void Arpeggio(Mixdown& m, std::initializer_list<Note> notes, double ring, float gain) {
  for (const Note& n : notes) {
    m.Add(PluckedString(Hz(n.name), ring), n.at, gain);
    m.Add(Bell(Hz(n.name) * 2, ring * 0.6), n.at, gain * 0.25f);  // sparkle an octave up
  }
}

void Chord(Mixdown& m, Tone (*instrument)(double, double), std::initializer_list<std::string_view> names,
           double at, double gate, float gain) {
  for (std::string_view name : names) m.Add(instrument(Hz(name), gate), at, gain);
}

Clip Gin() {
  Mixdown m = Mixdown::Effect();
  Arpeggio(m, {{"C5", 0}, {"E5", 0.07}, {"G5", 0.14}, {"C6", 0.21}}, 0.8, 1);
  m.Add(Bell(Hz("E6"), 0.7), 0.3, 0.35f);
  return std::move(m).Finish(-3);
}

Clip BigGin() {
  Mixdown m = Mixdown::Effect();
  Arpeggio(m, {{"C5", 0}, {"E5", 0.06}, {"G5", 0.12}, {"C6", 0.18}, {"E6", 0.24}, {"G6", 0.3}},
           0.9, 1);
  Chord(m, Brass, {"C4", "G4", "C5", "E5"}, 0.36, 0.45, 0.3f);
  m.Add(Bass(Hz("C3"), 0.5), 0.36, 0.5f);
  m.Add(Bell(Hz("C7"), 0.9), 0.36, 0.3f);
  return std::move(m).Finish(-3);
}

Clip Undercut() {
  // Two short stabs and a held chord that does not resolve: the tables have turned.
  Mixdown m = Mixdown::Effect();
  Chord(m, Brass, {"C4", "Eb4", "G4"}, 0, 0.07, 0.5f);
  Chord(m, Brass, {"C4", "Eb4", "G4"}, 0.15, 0.07, 0.5f);
  Chord(m, Brass, {"Db4", "F4", "Ab4", "C5"}, 0.32, 0.55, 0.5f);
  m.Add(Bass(Hz("C3"), 0.6), 0.32, 0.6f);
  Swish fall;
  fall.seed = 61;
  fall.fromHz = 3000;
  fall.toHz = 400;
  fall.q = 0.8;
  fall.env = {0.1, 0.4, 0.0, 0.3};
  fall.gate = 0.5;
  m.Add(fall, 0.3, 0.15f);
  return std::move(m).Finish(-3);
}

Clip Win() {
  Mixdown m = Mixdown::Effect();
  Arpeggio(m, {{"E5", 0}, {"G5", 0.12}, {"A5", 0.24}, {"G5", 0.36}}, 0.45, 0.8f);
  Arpeggio(m, {{"C6", 0.5}}, 0.8, 1);
  Chord(m, ElectricPiano, {"C4", "E4", "G4"}, 0.5, 0.4, 0.3f);
  for (auto [note, at] : {Note{"C3", 0}, Note{"G2", 0.24}, Note{"C3", 0.5}})
    m.Add(Bass(Hz(note), 0.18), at, 0.5f);
  return std::move(m).Finish(-3);
}

Clip Lost() {
  // Soft and slow, a little sad but never a buzzer.
  Mixdown m = Mixdown::Effect();
  for (auto [note, at] : {Note{"A4", 0}, Note{"G4", 0.22}, Note{"E4", 0.44}, Note{"D4", 0.66}}) {
    Tone t = ElectricPiano(Hz(note), at < 0.6 ? 0.18 : 0.45);
    t.fmIndex = 0.4;
    m.Add(t, at);
  }
  Chord(m, Pad, {"F3", "A3", "D4"}, 0.6, 0.3, 0.25f);
  return std::move(m).Finish(-5);
}

Clip FinalWin() {
  // A fanfare: a pickup of three, a full chord, and the arpeggio ringing over it.
  Mixdown m = Mixdown::Effect();
  for (double at : {0.0, 0.1, 0.2}) Chord(m, Brass, {"G4"}, at, 0.05, 0.5f);
  Chord(m, Brass, {"C4", "E4", "G4", "C5"}, 0.32, 0.6, 0.4f);
  m.Add(Bass(Hz("C3"), 0.7), 0.32, 0.6f);
  Arpeggio(m, {{"C5", 0.32}, {"E5", 0.4}, {"G5", 0.48}, {"C6", 0.56}, {"E6", 0.64}}, 0.9, 0.7f);
  m.Add(Bell(Hz("G6"), 1.0), 0.72, 0.3f);
  return std::move(m).Finish(-3);
}

Clip FinalLost() {
  Mixdown m = Mixdown::Effect();
  for (auto [note, at] : {Note{"E5", 0}, Note{"D5", 0.25}, Note{"C5", 0.5}, Note{"B4", 0.75}}) {
    Tone t = ElectricPiano(Hz(note), at < 0.7 ? 0.2 : 0.5);
    t.fmIndex = 0.4;
    m.Add(t, at);
  }
  Chord(m, Pad, {"A3", "C4", "E4"}, 0.7, 0.45, 0.3f);
  m.Add(Bass(Hz("A2"), 0.6), 0.7, 0.5f);
  return std::move(m).Finish(-5);
}

}  // namespace

const std::vector<Recipe>& FanfareSounds() {
  static const std::vector<Recipe> recipes = {
      {"gin", Gin}, {"undercut", Undercut}, {"biggin", BigGin},       {"win", Win},
      {"lost", Lost}, {"finalWin", FinalWin}, {"finalLost", FinalLost},
  };
  return recipes;
}

}  // namespace art::synth
