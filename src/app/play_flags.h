// Intent: everything `gin-rummy play` can be told on its command line, checked before any window
// opens, in a form a test can parse without SDL.
//
// Rules kept: every flag has a default that plays the game as shipped. A malformed value fails the
// parse with one message naming the flag, so the command exits 2 and opens nothing. The values are
// only carried here; what they do is up to the play command and the screens.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "opponent/opponent.h"

namespace app {

struct PlayFlags {
  int windowWidth = 540, windowHeight = 1170;  // a 1080 x 2340 phone at half size
  bool fullscreen = false;
  std::string dataDir;                 // empty: the player's data folder SDL chooses
  std::optional<uint32_t> seed;        // unset: the random source seeds itself
  float speed = 1;                     // time scale of the whole run
  // Screen pixels the notch and the home bar take; on a phone turned on its side, the sides too.
  int safeTop = 0, safeBottom = 0, safeLeft = 0, safeRight = 0;
  bool mute = false;
  std::string screenshotFile;          // empty: no screenshot
  double screenshotAt = 0;             // game seconds
  bool autoplay = false;
  std::string traceFile;               // empty: no trace
  std::optional<opponent::Strength> level;  // unset: the level the player chose in the settings
  // `--level Adaptive` by name: Adaptive at the band the player's record gives, which the play
  // command reads from the store (a band or a number names a fixed band instead).
  bool adaptiveFromRecord = false;
};

// Declares the flags on `command`; CLI11 fills `flags` while parsing. Both must outlive parsing.
void AddPlayFlags(CLI::App& command, PlayFlags& flags);

struct PlayFlagsResult {
  bool ok = false;
  PlayFlags flags;
  std::string error;  // when not ok: the one line the command prints
};

// Parses `args` (no program name) as `gin-rummy play` would.
PlayFlagsResult ParsePlayFlags(const std::vector<std::string>& args);

}  // namespace app
