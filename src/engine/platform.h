// Intent: the services of the device the game runs on, behind interfaces, so the game runs the
// same on a desktop, in a browser, on a phone and in a test without a screen or a sound card.
//
// Rules kept: services are handed to the World at construction. A sound is a clip path played once,
// overlapping any sound still playing; a path with no clip plays nothing and fails silently. One
// music player lives for the whole run. The null/recording services here serve the headless host:
// they do nothing but remember what they were asked, within a bound (a long headless run stays
// flat in memory).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/recent_list.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual int ScreenWidth() const = 0;   // pixels
  virtual int ScreenHeight() const = 0;  // pixels
  virtual bool FullScreen() const = 0;
  virtual void SetFullScreen(bool on) = 0;
  virtual int TargetFrameRate() const = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual bool MultiTouch() const = 0;
  virtual void SetMultiTouch(bool on) = 0;
  virtual void OpenURL(const std::string& url) = 0;  // with the system's handler
  virtual void Quit() = 0;                           // at the end of the current frame
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlaySound(const std::string& clipPath) = 0;
};

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual void SetTrack(const std::string& track) = 0;  // the next Play starts it from its start
  virtual const std::string& Track() const = 0;
  virtual void Play() = 0;   // plays the track (resumes it when paused)
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void SetVolume(float volume) = 0;  // 0..1
  virtual float Volume() const = 0;
};

class RecordingPlatform : public Platform {
 public:
  RecordingPlatform(int width = 1080, int height = 2340) : width_(width), height_(height) {}
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  void SetScreenSize(int width, int height) { width_ = width; height_ = height; }
  bool FullScreen() const override { return fullScreen_; }
  void SetFullScreen(bool on) override { fullScreen_ = on; }
  int TargetFrameRate() const override { return fps_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }
  bool MultiTouch() const override { return multiTouch_; }
  void SetMultiTouch(bool on) override { multiTouch_ = on; }
  void OpenURL(const std::string& url) override { urls_.push_back(url); }
  void Quit() override { quitRequested_ = true; }

  const std::vector<std::string>& OpenedURLs() const { return urls_; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  int width_, height_;
  bool fullScreen_ = false, multiTouch_ = true, quitRequested_ = false;
  int fps_ = 60;
  std::vector<std::string> urls_;
};

// Remembers the newest sounds played, in order (at least `kKept`), and how often each clip was
// played since the last `Clear()`. With a set of known clips, a path outside it plays nothing.
class RecordingAudio : public Audio {
 public:
  static constexpr size_t kKept = 256;

  void PlaySound(const std::string& clipPath) override;
  void SetKnownClips(std::set<std::string> clips) { known_ = std::move(clips); restricted_ = true; }
  const std::vector<std::string>& Played() const { return played_.Items(); }
  int CountOf(const std::string& clipPath) const;
  void Clear();

 private:
  RecentList<std::string> played_{kKept};
  std::map<std::string, int> counts_;
  std::set<std::string> known_;
  bool restricted_ = false;
};

// Remembers the newest calls (at least `kKept`) as lines: "track NAME", "play", "pause", "stop",
// "loop 1", "volume 0.5".
class RecordingMusic : public MusicPlayer {
 public:
  static constexpr size_t kKept = 256;

  void SetTrack(const std::string& track) override;
  const std::string& Track() const override { return track_; }
  void Play() override;
  void Pause() override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  void SetLoop(bool loop) override;
  void SetVolume(float volume) override;
  float Volume() const override { return volume_; }
  const std::vector<std::string>& Calls() const { return calls_.Items(); }

 private:
  std::string track_;
  bool playing_ = false;
  float volume_ = 1;
  RecentList<std::string> calls_{kKept};
};

}  // namespace engine
