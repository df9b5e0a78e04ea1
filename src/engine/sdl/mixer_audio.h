// Intent: play the game's sound effects and its one music track through SDL2_mixer, and keep the
// game running in silence wherever there is no sound to be had.
//
// Rules kept:
// - A sound effect is the clip at the resource path it is asked for ("Sound/btn"), read from
//   `<resource folder>/Sound/btn.wav` the first time and kept; each PlaySound starts it once on a
//   free channel, overlapping whatever already plays. A path with no clip plays nothing and is
//   logged once (per path) so a missing file shows without flooding the log.
// - Music tracks are resource names as well (`<folder>/<track>.ogg`, else `.wav`), one player for
//   the whole run. The player keeps its state (track, playing, volume) even when silent, so the
//   game reads back what it set whatever the machine. The mixer must be open (a MixerAudio made
//   first, kept longer) for the player to be heard.
// - No sound card (CI), a failed mixer start or `muted`: the same calls, nothing heard, no error.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/platform.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

class MixerMusic : public MusicPlayer {
 public:
  MixerMusic(std::string resourceFolder, bool audible);
  ~MixerMusic() override;

  void SetTrack(const std::string& track) override;
  const std::string& Track() const override { return track_; }
  void Play() override;
  void Pause() override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  void SetLoop(bool loop) override;
  bool Loop() const { return loop_; }
  void SetVolume(float volume) override;
  float Volume() const override { return volume_; }

 private:
  void Load();

  std::string folder_;
  bool audible_;
  std::string track_;
  MusicPtr music_;  // the loaded track, when audible and found
  bool playing_ = false, paused_ = false, loop_ = true;
  float volume_ = 1;
  std::set<std::string> missingLogged_;
};

class MixerAudio : public Audio {
 public:
  // Opens the audio device unless `muted`; a device that will not open means silence.
  MixerAudio(std::string resourceFolder, bool muted);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void PlaySound(const std::string& clipPath) override;

  // Whether sound actually reaches a device (false when muted or without one).
  bool Audible() const { return audible_; }
  // Effects started so far (a clip was found and a channel took it).
  int SoundsStarted() const { return started_; }

 private:
  Mix_Chunk* Clip(const std::string& clipPath);

  std::string folder_;
  bool audible_ = false;
  bool openedSubsystem_ = false;
  std::map<std::string, ChunkPtr> clips_;  // a null entry: looked for, not found
  int started_ = 0;
};

}  // namespace engine::sdl
