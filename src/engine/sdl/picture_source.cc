/*
 * Draws a placeholder picture in memory: a rounded, bordered card in a colour derived from the
 * picture's name, with that name written in the middle. Render fills the card first and then
 * blends the text over it, since filling overwrites pixels. Each call makes a new surface that the
 * caller owns, or returns null if it cannot be created. When there is no font to use, the card is
 * returned without its text.
 */
#include "engine/sdl/picture_source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/sdl/fonts.h"

namespace engine::sdl {

// Sizes below 1 become 1. The surface starts fully transparent, which FillRoundedCard relies on
// for the corner pixels it skips.
SurfacePtr NewRgbaSurface(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  if (surface) SDL_FillRect(surface.get(), nullptr, 0);
  return surface;
}

namespace {

// A light, steady colour per name, so the same missing picture always looks the same.
SDL_Color ColorForName(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // The mask adds at most 95, so each channel lies between 150 and 245, light enough for the dark
  // name to show.
  auto channel = [&](int shift) { return static_cast<Uint8>(150 + ((hash >> shift) & 0x5f)); };
  return {channel(0), channel(8), channel(16), 255};
}

// Coverage 0..1 of the pixel centred at (x, y) by a rectangle of size w x h with corner radius r,
// anti-aliased over one pixel.
float RoundedCoverage(float x, float y, float w, float h, float r) {
  // dx and dy are how far the point lies beyond the corner circles' centres, zero along the
  // straight middle. For a 100 x 100 card with radius 12, the point (0.5, 0.5) gives 11.5 both
  // ways, a distance of 16.3, so it is 4.3 outside and its coverage is 0.
  float dx = std::max(std::abs(x - w / 2) - (w / 2 - r), 0.0f);
  float dy = std::max(std::abs(y - h / 2) - (h / 2 - r), 0.0f);
  float outside = std::sqrt(dx * dx + dy * dy) - r;  // > 0 outside the shape
  return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

}  // namespace

void FillRoundedCard(SDL_Surface* surface, SDL_Color fill, SDL_Color border, float borderWidth) {
  const float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
  const float radius = std::min(w, h) * 0.12f;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // The pitch is in bytes and may include padding, so the row is found by byte offset before the
    // cast to 32-bit pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float outer = RoundedCoverage(px, py, w, h, radius);
      if (outer <= 0) continue;
      // The point is shifted into the inner rectangle's own coordinates, and the radius shrinks by
      // the border width to keep the border even round the corners. A result of 1 means pure fill,
      // 0 pure border.
      float inner = RoundedCoverage(px - borderWidth, py - borderWidth, w - 2 * borderWidth,
                                    h - 2 * borderWidth, std::max(radius - borderWidth, 0.0f));
      auto mix = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * inner + b * (1 - inner)); };
      row[x] = SDL_MapRGBA(surface->format, mix(fill.r, border.r), mix(fill.g, border.g),
                           mix(fill.b, border.b), static_cast<Uint8>(255 * outer));
    }
  }
  SDL_UnlockSurface(surface);
}

namespace {

void WriteName(SDL_Surface* surface, Fonts& fonts, const std::string& name) {
  const int margin = std::max(surface->w / 12, 2);
  // The smaller limit wins: a 300 x 420 card allows 70 by height and 60 by width, so the size is
  // 60, wrapped within 250 pixels.
  const int size = std::clamp(std::min(surface->h / 6, surface->w / 5), 6, 96);
  TTF_Font* font = fonts.Get(size, false);
  if (!font || name.empty()) return;
  Fonts::AlignLines(font, 0);
  SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(font, name.c_str(), SDL_Color{40, 40, 40, 255},
                                                 static_cast<Uint32>(surface->w - 2 * margin)));
  if (!text) return;
  // Text taller than the card gets a negative offset and is clipped evenly at top and bottom.
  SDL_Rect at{(surface->w - text->w) / 2, (surface->h - text->h) / 2, text->w, text->h};
  SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(text.get(), nullptr, surface, &at);
}

}  // namespace

SurfacePtr PlaceholderPictures::Render(const std::string& name, int width, int height) {
  SurfacePtr surface = NewRgbaSurface(width, height);
  if (!surface) return nullptr;
  // The border is 3% of the shorter side, but at least one pixel: 300 x 420 gives 9.
  const float border = std::max(1.0f, std::min(width, height) * 0.03f);
  FillRoundedCard(surface.get(), ColorForName(name), SDL_Color{70, 70, 70, 255}, border);
  if (fonts_) WriteName(surface.get(), *fonts_, name);
  return surface;
}

}  // namespace engine::sdl
