/*
 * Carries pictures and text between the art library and SDL. A known picture is drawn by the art
 * library and copied into a surface; the glyph source passed along lets that drawing have its
 * words rendered by SDL2_ttf. Text goes back as coverage alone, without colour.
 */
#include "app/game_pictures.h"

#include <cstring>

#include "art/pictures.h"

namespace app {

bool TtfGlyphs::Render(const std::string& text, int pixelSize, bool bold, int outline,
                       art::GlyphRun& out) const {
  TTF_Font* font = fonts_->Get(pixelSize, bold);
  if (!font || text.empty()) return false;
  fonts_->ReportMissingGlyphs(font, text);
  TTF_SetFontOutline(font, outline);
  engine::sdl::SurfacePtr rendered(
      TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  // The font was asked for by size and weight alone, so an outline left set could show in later
  // text; it is cleared before the failure check so that both paths restore it.
  TTF_SetFontOutline(font, 0);
  if (!rendered) return false;
  engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return false;
  art::Mask& m = out.coverage;
  m.x0 = m.y0 = 0;
  m.width = rgba->w;
  m.height = rgba->h;
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0.0f);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < m.height; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    // Byte 3 of an RGBA32 pixel is its alpha, so 255 becomes 1.0 and 51 becomes 0.2; the white the
    // text was rendered in is dropped.
    for (int x = 0; x < m.width; ++x) m.At(x, y) = row[x * 4 + 3] / 255.0f;
  }
  SDL_UnlockSurface(rgba.get());
  // The stroker grows the run by the outline on every side, the baseline with it.
  out.baseline = static_cast<float>(TTF_FontAscent(font) + outline);
  return true;
}

// The glyph source keeps a pointer to fonts_, so fonts_ must stay declared before glyphs_.
GamePictures::GamePictures(const std::string& resourceFolder)
    : fonts_(resourceFolder), glyphs_(fonts_) {}

engine::sdl::SurfacePtr GamePictures::Render(const std::string& name, int width, int height) {
  if (!art::KnowsPicture(name)) return nullptr;
  return ToSurface(art::DrawPicture(name, width, height, &glyphs_));
}

engine::sdl::SurfacePtr ToSurface(const art::Image& image) {
  if (image.width < 1 || image.height < 1) return nullptr;
  engine::sdl::SurfacePtr surface = engine::sdl::NewRgbaSurface(image.width, image.height);
  if (!surface) return nullptr;
  SDL_LockSurface(surface.get());
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  // Copied row by row because a surface's pitch may be wider than the image's packed rows.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                image.rgba.data() + y * rowBytes, rowBytes);
  SDL_UnlockSurface(surface.get());
  return surface;
}

}  // namespace app
