// Intent: let whoever knows how a picture looks (the game's art code, a file loader) make it at the
// size it will be seen, so the renderer stays ignorant of what a picture is and every picture is
// crisp at the window's real pixel size.
//
// Rules kept: a source is asked for a picture by name and pixel size and answers with an RGBA
// surface of about that size (the renderer stretches it over its quad), or null when it has no
// such picture. Sources are asked rarely (the renderer caches textures per name and size step),
// from the main thread, and may be slow-ish but must not block.
//
// `PlaceholderPictures` draws what no source knows: a rounded card of a colour taken from the
// name, with the name written on it. Missing pictures are thereby visible, never a crash.
#pragma once

#include <string>

#include "engine/sdl/handles.h"

namespace engine::sdl {

class Fonts;

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // An RGBA surface of `name` for showing at `width` x `height` pixels, or null.
  virtual SurfacePtr Render(const std::string& name, int width, int height) = 0;
};

class PlaceholderPictures : public PictureSource {
 public:
  // `fonts` (optional) writes the name; it must outlive this source.
  explicit PlaceholderPictures(Fonts* fonts) : fonts_(fonts) {}
  SurfacePtr Render(const std::string& name, int width, int height) override;

 private:
  Fonts* fonts_;
};

// A new RGBA surface, cleared to transparent; null only when out of memory.
SurfacePtr NewRgbaSurface(int width, int height);

// Paints a card shape over all of `surface` (RGBA): corners rounded by 12% of the shorter side,
// anti-aliased, `fill` inside a `border` `borderWidth` pixels wide.
void FillRoundedCard(SDL_Surface* surface, SDL_Color fill, SDL_Color border, float borderWidth);

}  // namespace engine::sdl
