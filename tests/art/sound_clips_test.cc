// Every sound the game names, rendered as the build renders it and read back from its WAV bytes:
// a sound that clicks, clips, runs long or breaks its loop fails here rather than in a player's ear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/sound_names.h"
#include "art/synth/catalogue.h"
#include "art/synth/wav.h"

namespace {

using art::synth::Clip;

// What a WAV decoder would see: the header fields and the samples, as -1..1 per channel.
struct Decoded {
  bool valid = false;
  int channels = 0, rate = 0;
  std::vector<std::vector<double>> samples;
  double Seconds() const { return samples.empty() ? 0 : double(samples[0].size()) / rate; }
};

std::uint32_t Le(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}

Decoded Decode(const std::vector<std::uint8_t>& b) {
  Decoded d;
  auto tag = [&](size_t at, const char* t) { return std::equal(t, t + 4, b.begin() + at); };
  if (b.size() < 44 || !tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || !tag(36, "data"))
    return d;
  if (Le(b, 4, 4) != b.size() - 8 || Le(b, 20, 2) != 1 || Le(b, 34, 2) != 16) return d;
  d.channels = static_cast<int>(Le(b, 22, 2));
  d.rate = static_cast<int>(Le(b, 24, 4));
  std::uint32_t data = Le(b, 40, 4);
  if (data != b.size() - 44 || Le(b, 28, 4) != std::uint32_t(d.rate * d.channels * 2) ||
      d.channels < 1 || data % (2 * d.channels) != 0)
    return d;
  d.samples.assign(d.channels, {});
  for (size_t at = 44; at < b.size(); at += 2)
    d.samples[(at - 44) / 2 % d.channels].push_back(static_cast<std::int16_t>(Le(b, at, 2)) / 32768.0);
  d.valid = true;
  return d;
}

double Peak(const Decoded& d) {
  double peak = 0;
  for (const auto& c : d.samples)
    for (double x : c) peak = std::max(peak, std::fabs(x));
  return peak;
}

// The largest step between neighbouring samples anywhere inside the clip.
double LargestStep(const std::vector<double>& c) {
  double step = 0;
  for (size_t i = 1; i < c.size(); ++i) step = std::max(step, std::fabs(c[i] - c[i - 1]));
  return step;
}

constexpr double kFullScaleStep = 32767.0 / 32768.0;

double MaxSecondsFor(std::string_view name) {
  // Banners and verdicts may ring; everything heard during play stays short.
  for (std::string_view longer : {"gin", "biggin", "undercut", "win", "lost"})
    if (name == longer) return 1.6;
  if (name == "finalWin" || name == "finalLost") return 2.0;
  return 0.5;
}

TEST(SoundClips, EveryEffectIsAShortCleanMonoClipAtAModestPeak) {
  for (std::string_view name : art::kSoundEffects) {
    SCOPED_TRACE(std::string(name));
    std::optional<Clip> clip = art::synth::MakeSound(name);
    ASSERT_TRUE(clip.has_value()) << "no recipe";
    Decoded d = Decode(art::synth::EncodeWav(*clip));
    ASSERT_TRUE(d.valid);
    EXPECT_EQ(d.channels, 1);
    EXPECT_TRUE(d.rate == 44100 || d.rate == 22050) << d.rate;
    EXPECT_GT(d.Seconds(), 0.03);
    EXPECT_LE(d.Seconds(), MaxSecondsFor(name));
    // Between -9 and -2 dBFS: loud enough to hear, with room for several to overlap.
    double peak = Peak(d);
    EXPECT_GT(peak, 0.35);
    EXPECT_LT(peak, 0.8);
    const auto& s = d.samples[0];
    EXPECT_LT(std::fabs(s.front()), 1e-3);
    EXPECT_LT(std::fabs(s.back()), 1e-3);
  }
}

TEST(SoundClips, EachMusicTrackIsAStereoLoopWithoutAJumpAtTheSeam) {
  for (std::string_view track : art::kMusicTracks) {
    SCOPED_TRACE(std::string(track));
    std::optional<Clip> clip = art::synth::MakeSound(track);
    ASSERT_TRUE(clip.has_value()) << "no recipe";
    Decoded d = Decode(art::synth::EncodeWav(*clip));
    ASSERT_TRUE(d.valid);
    EXPECT_EQ(d.channels, 2);
    EXPECT_GE(d.Seconds(), 20);
    EXPECT_LE(d.Seconds(), 40);
    double peak = Peak(d);
    EXPECT_GT(peak, 0.25);
    EXPECT_LT(peak, 0.75);
    for (const auto& c : d.samples) {
      // The step from the last sample back to the first is no bigger than the music's own.
      double seam = std::fabs(c.front() - c.back());
      EXPECT_LE(seam, LargestStep(c));
      EXPECT_LT(seam, 0.05);
    }
  }
}

TEST(SoundClips, ASoundComesOutTheSameEveryTime) {
  for (std::string_view name : {"sendCard", "takeCard", "hammer", "win"}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(art::synth::EncodeWav(*art::synth::MakeSound(name)),
              art::synth::EncodeWav(*art::synth::MakeSound(name)));
  }
  EXPECT_FALSE(art::synth::MakeSound("no such sound").has_value());
}

TEST(SoundClips, SamplesBeyondFullScaleAreHeldAtTheLimitNotWrapped) {
  Clip clip;
  clip.channels = {{0.0f, 1.7f, -1.7f, 0.5f}};
  Decoded d = Decode(art::synth::EncodeWav(clip));
  ASSERT_TRUE(d.valid);
  EXPECT_EQ(d.samples[0], (std::vector<double>{0, kFullScaleStep, -kFullScaleStep, 16384 / 32768.0}));
}

}  // namespace
