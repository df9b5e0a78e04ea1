// Intent: the one music player of the run: a node that survives every screen load, so the music
// plays on without a break from screen to screen, and that honours the music switch.
//
// Rules kept:
// - Made once (by the first screen that finds no node tagged "BGM"), it keeps itself across
//   screen loads from its first frame and then plays, or stays paused with music switched off.
// - `Play()` and the mode switches start the music only while "is_music_on" > 0; `Pause()` always
//   pauses. A switch to another track pauses, changes the track and plays it again if music is
//   on; a switch to the track already set changes nothing, so the music does not start over. A
//   switch asked for before the player's first frame is the track it starts with.
// - It drives the engine's music player (`audioBk`), which loops the track.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/platform.h"

class BGM : public engine::Behaviour {
 public:
  static constexpr const char* kTag = "BGM";

  // A new player, not yet in any tree, with the menu track as the one it starts with.
  static std::shared_ptr<BGM> Make();

  BGM();

  void Play();
  void Pause();
  void SwitchGameMode();
  void SwitchMainMode();

  engine::MusicPlayer* audioBk = nullptr;  // bound on the first frame
  std::string mainClip, gameClip;
  // The track of the mode last switched to (the menu's until a switch).
  std::string clip;

 protected:
  void Start() override;

 private:
  void SwitchTo(const std::string& track);
};
