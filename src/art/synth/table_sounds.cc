// Intent: the sounds of play at the table: cards sliding as they are dealt, drawn and discarded,
// the chimes of the action badges, and the thud of the knock hammer.
//
// The three card sounds are all paper on felt, told apart by direction and weight: a deal or move
// slides up and away, a draw comes towards you with a finger's tick, a discard slides down and
// lands with a small tap. Each uses its own noise seed so no two sound identical side by side.
#include "art/synth/catalogue.h"
#include "art/synth/instruments.h"

namespace art::synth {

namespace {

// A soft knock of something light landing on the cloth.
Swish Landing(std::uint32_t seed) {
  Swish s;
  s.seed = seed;
  s.fromHz = 700;
  s.toHz = 250;
  s.lowpass = true;
  s.env = {0.002, 0.018, 0.0, 0.03};
  s.gate = 0.01;
  return s;
}

Clip SendCard() {
  Mixdown m = Mixdown::Effect();
  m.Add(CardSlide(11, 1800, 4200, 0.11), 0);
  m.Add(CardSlide(12, 700, 1400, 0.09), 0.01, 0.35f);  // the body of the paper
  return std::move(m).Finish(-7);
}

Clip TakeCard() {
  Mixdown m = Mixdown::Effect();
  Swish tick = CardSlide(21, 5500, 5000, 0.012);
  tick.q = 1.5;
  m.Add(tick, 0, 0.5f);
  m.Add(CardSlide(22, 3800, 1900, 0.1), 0.012);
  m.Add(CardSlide(23, 1200, 800, 0.08), 0.02, 0.3f);
  return std::move(m).Finish(-7);
}

Clip OutCard() {
  Mixdown m = Mixdown::Effect();
  m.Add(CardSlide(31, 3200, 1500, 0.13), 0);
  m.Add(Landing(32), 0.105, 0.9f);
  Tone tap;
  tap.hz = 210;
  tap.glideTo = 140;
  tap.glideTime = 0.03;
  tap.env = {0.002, 0.03, 0.0, 0.04};
  tap.gate = 0.02;
  m.Add(tap, 0.105, 0.35f);
  return std::move(m).Finish(-6);
}

Clip Pass() {
  // Two mallet notes up a fourth: a friendly "your move".
  Mixdown m = Mixdown::Effect();
  m.Add(Mallet(Hz("E5")), 0);
  m.Add(Mallet(Hz("A5")), 0.075);
  return std::move(m).Finish(-4);
}

Clip LayOff() {
  // A card slipped onto a meld: a short slide, then a bright dyad.
  Mixdown m = Mixdown::Effect();
  m.Add(CardSlide(41, 1500, 3500, 0.08), 0, 0.5f);
  m.Add(Bell(Hz("G5"), 0.4), 0.06, 0.8f);
  m.Add(Bell(Hz("D6"), 0.36), 0.1, 0.6f);
  return std::move(m).Finish(-4);
}

Clip Hammer() {
  // The weight is the falling low sine; the crack of wood and the dust of the hit sit on top so
  // that a phone's small speaker, which cannot play the low part, still hears a strike.
  Mixdown m = Mixdown::Effect();
  Tone body;
  body.hz = 170;
  body.glideTo = 55;
  body.glideTime = 0.12;
  body.env = {0.002, 0.1, 0.0, 0.16};
  body.gate = 0.06;
  m.Add(body, 0, 0.8f);
  Tone wood;
  wood.hz = 620;
  wood.fmRatio = 1.41;
  wood.fmIndex = 2.0;
  wood.fmDecay = 0.015;
  wood.env = {0.001, 0.025, 0.0, 0.04};
  wood.gate = 0.015;
  m.Add(wood, 0, 0.6f);
  Swish hit = Landing(51);
  hit.fromHz = 1400;
  hit.toHz = 300;
  hit.env = {0.001, 0.03, 0.0, 0.06};
  m.Add(hit, 0, 1.2f);
  return std::move(m).Finish(-3);
}

}  // namespace

const std::vector<Recipe>& TableSounds() {
  static const std::vector<Recipe> recipes = {
      {"sendCard", SendCard}, {"outCard", OutCard}, {"takeCard", TakeCard},
      {"pass", Pass},         {"layoff", LayOff},   {"hammer", Hammer},
  };
  return recipes;
}

}  // namespace art::synth
