// Intent: the sounds of the menus and dialogs: a light click for every button, a blip that rises
// as a dialog opens and falls as it closes, and a soft "no" for declining.
//
// They are the sounds heard most often, so they are the shortest and quietest of the set.
#include <utility>

#include "art/synth/catalogue.h"
#include "art/synth/instruments.h"

namespace art::synth {

namespace {

Clip Button() {
  // A wooden tick: a short woody tone sliding down, with a touch of noise for the edge.
  Mixdown m = Mixdown::Effect();
  Tone tick;
  tick.hz = Hz("E6");
  tick.glideTo = Hz("A5");
  tick.glideTime = 0.02;
  tick.fmRatio = 1.5;
  tick.fmIndex = 1.2;
  tick.fmDecay = 0.01;
  tick.env = {0.0015, 0.018, 0.0, 0.03};
  tick.gate = 0.015;
  m.Add(tick, 0);
  Swish edge;
  edge.seed = 101;
  edge.fromHz = 4500;
  edge.toHz = 3000;
  edge.q = 1.2;
  edge.env = {0.001, 0.006, 0.0, 0.01};
  edge.gate = 0.004;
  m.Add(edge, 0, 0.5f);
  return std::move(m).Finish(-5);
}

// The open and close blips are one gesture played forwards and backwards.
Clip Blip(double fromHz, double toHz, double airFrom, double airTo) {
  Mixdown m = Mixdown::Effect();
  m.Add(SoftBlip(fromHz, toHz, 0.2), 0);
  m.Add(SoftBlip(fromHz * 1.5, toHz * 1.5, 0.16), 0.035, 0.3f);  // a fifth above, a touch late
  Swish air;
  air.seed = 202;
  air.fromHz = airFrom;
  air.toHz = airTo;
  air.q = 0.9;
  air.env = {0.03, 0.06, 0.0, 0.08};
  air.gate = 0.08;
  m.Add(air, 0, 0.35f);
  return std::move(m).Finish(-5);
}

Clip DialogOpen() { return Blip(Hz("A4"), Hz("E5"), 1200, 4000); }
Clip DialogClose() { return Blip(Hz("E5"), Hz("A4"), 4000, 1200); }

Clip Decline() {
  // Two soft notes stepping down: the gentlest "no".
  Mixdown m = Mixdown::Effect();
  for (auto [note, at] : {std::pair{"D5", 0.0}, std::pair{"A4", 0.09}}) {
    Tone t;
    t.hz = Hz(note);
    t.wave = Wave::Triangle;
    t.env = {0.005, 0.08, 0.1, 0.08};
    t.gate = 0.07;
    t.lowpassHz = 2500;
    m.Add(t, at);
  }
  return std::move(m).Finish(-5);
}

}  // namespace

const std::vector<Recipe>& InterfaceSounds() {
  static const std::vector<Recipe> recipes = {
      {"btn", Button},
      {"dialog", DialogOpen},
      {"dialogClose", DialogClose},
      {"close", Decline},
  };
  return recipes;
}

}  // namespace art::synth
