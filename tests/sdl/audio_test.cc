// Sound through SDL2_mixer on SDL's dummy audio driver: a clip found by its resource path plays,
// overlapping; a path without a clip plays nothing and is logged once; muted means silent; the
// music player keeps its state whether or not it can be heard.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/log.h"
#include "engine/sdl/mixer_audio.h"
#include "sdl_test_util.h"

namespace {

using engine::sdl::MixerAudio;
using engine::sdl::MixerMusic;

// A short 8-bit mono PCM WAV file.
void WriteWav(const std::filesystem::path& file, int samples = 4410) {
  // The sound and music subfolders do not exist in a fresh temporary folder, and opening the
  // stream would not create them.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header make 36, plus one byte per sample. The default 4410 samples give 4446.
  u32(36 + samples);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(22050);
  // Bytes per second, equal to the sample rate because a mono 8-bit sample is one byte.
  u32(22050);
  u16(1);
  u16(8);
  out.write("data", 4);
  u32(samples);
  std::vector<char> wave(samples);
  // A square wave of 50 samples per period. Unsigned 8-bit silence is 128, so 64 and 192 swing
  // equally to both sides.
  for (int i = 0; i < samples; ++i) wave[i] = static_cast<char>(i % 50 < 25 ? 0x40 : 0xc0);
  out.write(wave.data(), samples);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before any audio opens, because SDL picks its driver at that moment.
    sdltest::UseHeadlessDrivers();
    SDL_Init(0);
    // The sink captures this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed.
    previousSink = engine::SetLogSink([this](const std::string& line) { log.push_back(line); });
    WriteWav(folder.Path() / "Sound" / "sendCard.wav");
  }
  void TearDown() override {
    engine::SetLogSink(previousSink);
    SDL_Quit();
  }
  int LinesMentioning(const std::string& fragment) const {
    int n = 0;
    // Adds one per matching line, however often the fragment occurs in it.
    for (const std::string& line : log) n += line.find(fragment) != std::string::npos;
    return n;
  }

  sdltest::TempFolder folder;
  std::vector<std::string> log;
  engine::LogSink previousSink;
};

TEST_F(AudioTest, ClipAtItsResourcePathPlaysOverlapping) {
  MixerAudio audio(folder.Path().string(), /*muted=*/false);
  ASSERT_TRUE(audio.Audible()) << "the dummy driver should open";
  audio.PlaySound("Sound/sendCard");
  audio.PlaySound("Sound/sendCard");
  EXPECT_EQ(audio.SoundsStarted(), 2);
  // Channel -1 asks for the number of channels playing. The clip lasts 4410/22050 = 0.2 seconds,
  // long enough for both plays to be still running here.
  EXPECT_EQ(Mix_Playing(-1), 2) << "the second play must not cut the first";
}

TEST_F(AudioTest, PathWithoutAClipPlaysNothingAndIsLoggedOnce) {
  MixerAudio audio(folder.Path().string(), /*muted=*/false);
  ASSERT_TRUE(audio.Audible());
  for (int i = 0; i < 3; ++i) audio.PlaySound("Sound/noSuchSound");
  EXPECT_EQ(audio.SoundsStarted(), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(LinesMentioning("noSuchSound"), 1);
}

TEST_F(AudioTest, MutedIsSilentWithoutComplaint) {
  MixerAudio audio(folder.Path().string(), /*muted=*/true);
  EXPECT_FALSE(audio.Audible());
  audio.PlaySound("Sound/sendCard");
  audio.PlaySound("Sound/noSuchSound");
  EXPECT_EQ(audio.SoundsStarted(), 0);
  // Even the path without a clip leaves no line when muted, unlike in the audible case.
  EXPECT_TRUE(log.empty());
}

TEST_F(AudioTest, MusicKeepsItsStateWhetherHeardOrNot) {
  WriteWav(folder.Path() / "Music" / "theme.wav", 22050);
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted" : "audible");
    MixerAudio audio(folder.Path().string(), muted);
    // The music is told whether the audio opened, so the audio is built first; as a local declared
    // later, the music is also destroyed first.
    MixerMusic music(folder.Path().string(), audio.Audible());
    music.SetTrack("Music/theme");
    music.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    // Only the mixer's own state differs between the two passes; the player's IsPlaying answers
    // the same in both.
    EXPECT_EQ(Mix_PlayingMusic() == 1, !muted);
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
  }
}

}  // namespace
