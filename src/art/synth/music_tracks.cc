// Intent: the two music tracks. The menu track is slow and spacious (pads, a harp arpeggio, a few
// bell notes); the game track moves a little more (electric piano on the beat, a walking bass, a
// brushed shaker) but stays well under the table's sounds, for hours of play.
//
// Each loop ends on a chord that leads back into its first, so the seam is also a cadence. Peaks
// sit lower than the effects': the music is a background.
#include "art/sound_names.h"
#include "art/synth/catalogue.h"
#include "art/synth/instruments.h"
#include "art/synth/music_parts.h"

namespace art::synth {

namespace {

constexpr double kMusicPeakDb = -6;

Clip MenuTrack() {
  // F major at 70 beats a minute, eight bars: about 27 s.
  const Arrangement a{70,
                      {
                          {41, {53, 57, 60, 64}},  // Fmaj7
                          {38, {53, 57, 60, 62}},  // Dm7
                          {46, {50, 53, 57, 62}},  // Bbmaj7
                          {36, {52, 55, 60, 64}},  // C
                          {41, {53, 57, 60, 64}},  // Fmaj7
                          {45, {55, 57, 60, 64}},  // Am7
                          {46, {50, 53, 57, 62}},  // Bbmaj7
                          {36, {52, 55, 58, 60}},  // C7, back to F
                      }};
  Mixdown m = a.MakeLoop();
  PadLayer(m, a, 0.22f);
  ArpeggioLayer(m, a, 2, {{0, 2, 3, 4, 5, 4, 3, 2}, {1, 3, 4, 6, 5, 3, 4, -1}}, 12, 0.3f);
  BassLayer(m, a, {0}, 3.5, 0.45f);
  // A few bell notes over the second half: bar, beat, note, beats held.
  struct BellNote {
    int bar;
    double beat;
    int note;
  };
  for (BellNote n : {BellNote{4, 0, 81}, {4, 2, 79}, {5, 0, 76}, {6, 0, 77}, {6, 2, 74}, {7, 0, 76},
                     {7, 2, 79}}) {
    m.Add(Bell(Hz(n.note), 1.6), (n.bar * 4 + n.beat) * a.Beat(), 0.12f, 0.2f);
  }
  m.LoopEcho(0.75 * a.Beat(), 0.35f, 0.3f);
  return std::move(m).Finish(kMusicPeakDb);
}

Clip GameTrack() {
  // G major at 105 beats a minute, sixteen bars: about 37 s.
  const Bar G{43, {55, 59, 62, 67}}, Em7{40, {55, 59, 62, 64}}, Cmaj7{48, {55, 59, 60, 64}},
      D{50, {54, 57, 62, 66}}, Bm7{47, {54, 57, 59, 62}}, Am7{45, {55, 57, 60, 64}},
      Dsus4{50, {55, 57, 62, 67}};
  const Arrangement a{105, {G, Em7, Cmaj7, D, G, Bm7, Cmaj7, D, Em7, Cmaj7, G, D, Am7, Cmaj7, Dsus4, D}};
  Mixdown m = a.MakeLoop();
  double beat = a.Beat();
  for (size_t b = 0; b < a.bars.size(); ++b) {
    for (int note : a.bars[b].chord) {
      m.Add(ElectricPiano(Hz(note), 1.2 * beat), (b * 4) * beat, 0.16f, -0.2f);
      m.Add(ElectricPiano(Hz(note), 0.4 * beat), (b * 4 + 2.5) * beat, 0.1f, -0.2f);
    }
  }
  PadLayer(m, a, 0.08f);
  ArpeggioLayer(m, a, 2,
                {{-1, 4, 2, 5, -1, 4, 6, 5}, {-1, 5, 4, 2, -1, 3, 4, -1}, {-1, 4, 5, 6, -1, 7, 6, 4}},
                0, 0.22f);
  BassLayer(m, a, {0, 2, 3.5}, 0.9, 0.5f);
  // The shaker: every off-beat eighth, each hit its own grain of noise.
  for (int i = 0; i < static_cast<int>(a.bars.size()) * 4; ++i) {
    Swish s = CardSlide(static_cast<std::uint32_t>(7000 + i), 7000, 6000, 0.07);
    s.q = 0.7;
    m.Add(s, (i + 0.5) * beat, 0.05f, 0.3f);
  }
  m.LoopEcho(0.75 * beat, 0.3f, 0.22f);
  return std::move(m).Finish(kMusicPeakDb);
}

}  // namespace

const std::vector<Recipe>& MusicTracks() {
  static const std::vector<Recipe> recipes = {
      {art::kMenuTrack, MenuTrack},
      {art::kGameTrack, GameTrack},
  };
  return recipes;
}

}  // namespace art::synth
