/*
 * Feeds calls to the recording versions of sound, music and platform, then reads back what they
 * kept. Sounds are held both as a list of recent names and as a count per name; music and platform
 * keep their latest state, and music also logs its calls as text. Every test builds its own
 * recorder, so nothing carries over between tests.
 */
#include "engine/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RecordingAudio, PlaysEveryClipOnceOverlappingAndNothingWithoutAClip) {
  engine::RecordingAudio audio;
  audio.PlaySound("Sound/btn");
  audio.PlaySound("Sound/btn");  // overlapping: both count
  EXPECT_EQ(audio.CountOf("Sound/btn"), 2);

  audio.Clear();
  // From here on a name outside this list is dropped: "Sound/noSuchClip" leaves neither an entry
  // nor a count. Before the list was set, "Sound/btn" was recorded without being known.
  audio.SetKnownClips({"Sound/sendCard", "Sound/win"});
  audio.PlaySound("Sound/sendCard");
  audio.PlaySound("Sound/noSuchClip");
  audio.PlaySound("Sound/win");
  EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Sound/sendCard", "Sound/win"}));
  EXPECT_EQ(audio.CountOf("Sound/noSuchClip"), 0);
}

TEST(RecordingAudio, ALongRunKeepsTheNewestSoundsAndExactCountsInBoundedRoom) {
  engine::RecordingAudio audio;
  constexpr int kSounds = 100000;  // a few hundred games' worth
  for (int i = 0; i < kSounds; ++i) audio.PlaySound(i % 3 == 0 ? "Sound/btn" : "Sound/sendCard");
  audio.PlaySound("Sound/win");
  // The list may pass kKept before it is trimmed, but not twice kKept, so the size is checked as a
  // range.
  EXPECT_GE(audio.Played().size(), engine::RecordingAudio::kKept);
  EXPECT_LE(audio.Played().size(), 2 * engine::RecordingAudio::kKept);
  // The last loop rounds are i = 99998 (remainder 2, sendCard) and i = 99999 (remainder 0, btn),
  // followed by the single win.
  const std::vector<std::string> newest(audio.Played().end() - 3, audio.Played().end());
  EXPECT_EQ(newest, (std::vector<std::string>{"Sound/sendCard", "Sound/btn", "Sound/win"}));
  // Multiples of 3 from 0 to 99999 number 100002 / 3 = 33334, so the count must include sounds
  // that the list has already let go.
  EXPECT_EQ(audio.CountOf("Sound/btn"), (kSounds + 2) / 3);
  EXPECT_EQ(audio.CountOf("Sound/win"), 1);
  audio.Clear();
  EXPECT_EQ(audio.CountOf("Sound/btn"), 0);
}

TEST(RecordingMusic, RemembersEveryCallAndItsState) {
  engine::RecordingMusic music;
  music.SetTrack("main");
  music.SetLoop(true);
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  music.SetVolume(0.5f);
  music.SetVolume(3);  // clamped
  music.Stop();
  EXPECT_EQ(music.Track(), "main");
  EXPECT_FLOAT_EQ(music.Volume(), 1);
  // The log holds the volume after clamping, so SetVolume(3) appears as "volume 1".
  EXPECT_EQ(music.Calls(), (std::vector<std::string>{"track main", "loop 1", "play", "pause",
                                                     "volume 0.5", "volume 1", "stop"}));
}

TEST(RecordingPlatform, RemembersUrlsQuitAndSettings) {
  engine::RecordingPlatform platform(720, 1280);
  EXPECT_EQ(platform.ScreenWidth(), 720);
  EXPECT_EQ(platform.ScreenHeight(), 1280);
  platform.SetTargetFrameRate(60);
  platform.SetMultiTouch(false);
  platform.OpenURL("mailto:someone@example.com?subject=Gin");
  EXPECT_FALSE(platform.QuitRequested());
  platform.Quit();
  EXPECT_TRUE(platform.QuitRequested());
  EXPECT_EQ(platform.TargetFrameRate(), 60);
  EXPECT_FALSE(platform.MultiTouch());
  EXPECT_EQ(platform.OpenedURLs(), std::vector<std::string>{"mailto:someone@example.com?subject=Gin"});
}

}  // namespace
