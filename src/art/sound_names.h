// Intent: one list of every sound the game can ask for, so the shell, the synthesiser that makes
// the clips and the tests that check them all agree on the names.
//
// Rules kept:
// - An effect is played by the resource path kSoundFolder + name ("Sound/btn"); the build writes
//   it as `assets/Sound/<name>.wav` next to the game binary.
// - A music track is a resource path of its own ("Music/menu"), written as `assets/<track>.wav`.
//   Both tracks loop without a seam, so the player may loop them forever.
#pragma once

#include <array>
#include <string_view>

namespace art {

inline constexpr std::string_view kSoundFolder = "Sound/";

inline constexpr std::array<std::string_view, 17> kSoundEffects = {
    "btn",      "dialog", "dialogClose", "close",    "sendCard", "outCard",
    "takeCard", "pass",   "layoff",      "hammer",   "gin",      "undercut",
    "biggin",   "win",    "lost",        "finalWin", "finalLost",
};

// The calm track of the start menu and the other screens, and the track of the card table.
inline constexpr std::string_view kMenuTrack = "Music/menu";
inline constexpr std::string_view kGameTrack = "Music/game";
inline constexpr std::array<std::string_view, 2> kMusicTracks = {kMenuTrack, kGameTrack};

}  // namespace art
