// Intent: something real to look at while the game's own screens are being built: a felt table
// with a few face-down cards drifting on it and the game's name, made with the engine like any
// screen, so `play` and its screenshots show a true frame. It goes once the start menu exists.
#pragma once

#include "engine/sdl/picture_source.h"
#include "engine/world.h"

namespace app {

inline constexpr const char* kPlaceholderScene = "PlaceholderTable";

// Registers the placeholder table as a screen of `world` under kPlaceholderScene.
void RegisterPlaceholderScreen(engine::World& world);

// The two pictures the placeholder table shows: "felt" (plain green) and "back" (a card back).
// Anything else is left to the renderer's own placeholders.
class PlaceholderTablePictures : public engine::sdl::PictureSource {
 public:
  engine::sdl::SurfacePtr Render(const std::string& name, int width, int height) override;
};

}  // namespace app
