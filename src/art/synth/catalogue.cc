// Intent: finding a recipe by name across the recipe files.
#include "art/synth/catalogue.h"

namespace art::synth {

std::optional<Clip> MakeSound(std::string_view name) {
  for (const auto* list : {&InterfaceSounds(), &TableSounds(), &FanfareSounds(), &MusicTracks()})
    for (const Recipe& recipe : *list)
      if (recipe.name == name) return recipe.make();
  return std::nullopt;
}

}  // namespace art::synth
