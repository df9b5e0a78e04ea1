// Intent: the build step that makes every sound the game plays. Run as
//   gin-synth <assets folder>
// it writes each effect to <folder>/Sound/<name>.wav and each track to <folder>/<track>.wav.
//
// It fails (exit 1, one line saying which) if any name has no recipe or a file cannot be written,
// so a broken sound stops the build instead of shipping silence.
#include <filesystem>
#include <iostream>
#include <string>

#include "art/sound_names.h"
#include "art/synth/catalogue.h"
#include "art/synth/wav.h"

namespace {

bool Write(std::string_view name, const std::filesystem::path& file) {
  std::optional<art::synth::Clip> clip = art::synth::MakeSound(name);
  if (!clip) {
    std::cerr << "gin-synth: no recipe for \"" << name << "\"\n";
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!art::synth::WriteWav(*clip, file.string())) {
    std::cerr << "gin-synth: cannot write " << file.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gin-synth <assets folder>\n";
    return 2;
  }
  std::filesystem::path assets = argv[1];
  bool ok = true;
  for (std::string_view name : art::kSoundEffects) {
    std::string path = std::string(art::kSoundFolder) + std::string(name) + ".wav";
    ok = Write(name, assets / path) && ok;
  }
  for (std::string_view track : art::kMusicTracks)
    ok = Write(track, assets / (std::string(track) + ".wav")) && ok;
  return ok ? 0 : 1;
}
