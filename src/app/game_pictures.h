// Intent: give the window the game's own pictures: the art library draws them on the CPU at the
// size they are shown, and this adapter sets their words in DejaVu Sans through SDL2_ttf and
// hands the result to the renderer as an SDL surface.
//
// Rules kept: the art library stays free of SDL; everything SDL-shaped about pictures (fonts,
// surfaces) lives here. A name the art library does not know gets null, so the renderer's own
// placeholder shows it.
#pragma once

#include <string>

#include "art/canvas.h"
#include "art/glyphs.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/picture_source.h"

namespace app {

// Text runs rendered by SDL2_ttf. `fonts` must outlive the source.
class TtfGlyphs : public art::GlyphSource {
 public:
  explicit TtfGlyphs(engine::sdl::Fonts& fonts) : fonts_(&fonts) {}
  bool Render(const std::string& text, int pixelSize, bool bold, int outline,
              art::GlyphRun& out) const override;

 private:
  engine::sdl::Fonts* fonts_;
};

class GamePictures : public engine::sdl::PictureSource {
 public:
  // `resourceFolder` as the host has it (its "Fonts/" is looked in first); may be empty.
  explicit GamePictures(const std::string& resourceFolder = "");
  engine::sdl::SurfacePtr Render(const std::string& name, int width, int height) override;
  const art::GlyphSource& Glyphs() const { return glyphs_; }

 private:
  engine::sdl::Fonts fonts_;
  TtfGlyphs glyphs_;
};

// The image as a new RGBA32 surface; null when it is empty or memory runs out.
engine::sdl::SurfacePtr ToSurface(const art::Image& image);

}  // namespace app
