// Intent: every sound the game asks for, by the name it asks with, made on demand. The build tool
// writes them all; the tests render them the same way and check them.
//
// Rules kept: a recipe is a plain function with no inputs, so a name always makes the same clip.
// The recipes live in files by kind (interface, table, banners and jingles, music); each file
// lists its own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "art/synth/mixdown.h"

namespace art::synth {

struct Recipe {
  std::string_view name;
  Clip (*make)();
};

const std::vector<Recipe>& InterfaceSounds();
const std::vector<Recipe>& TableSounds();
const std::vector<Recipe>& FanfareSounds();
const std::vector<Recipe>& MusicTracks();

// The clip for an effect name ("btn") or a track ("Music/menu"); nothing for an unknown name.
std::optional<Clip> MakeSound(std::string_view name);

}  // namespace art::synth
