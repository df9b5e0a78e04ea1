// The window's picture source with the real typeface: words really drawn, names the art does not
// know left to the renderer's placeholders, and the pixels handed over unchanged.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/game_pictures.h"
#include "art/picture_names.h"
#include "art/pictures.h"

namespace {

// Opaque, near-white pixels inside `box`: the bold white word on a badge or a button.
int WhitePixels(SDL_Surface* s, SDL_Rect box) {
  int n = 0;
  SDL_LockSurface(s);
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      n += p[0] > 235 && p[1] > 235 && p[2] > 235 && p[3] > 235;
    }
  SDL_UnlockSurface(s);
  return n;
}

TEST(WindowPictures, WordsAreSetInTheGamesTypeface) {
  app::GamePictures pictures;
  for (const char* name : {art::kBadgeKnock, art::kTurnGin, art::kBadgeLayOff}) {
    engine::sdl::SurfacePtr badge = pictures.Render(name, 330, 110);
    ASSERT_TRUE(badge) << name;
    EXPECT_EQ(badge->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    // The word fills a good part of the pill's middle.
    EXPECT_GT(WhitePixels(badge.get(), {60, 35, 210, 40}), 600) << name;
  }
}

TEST(WindowPictures, UnknownNamesAreLeftToThePlaceholders) {
  app::GamePictures pictures;
  EXPECT_FALSE(pictures.Render("felt", 64, 64));
  EXPECT_FALSE(pictures.Render("card/face/1S", 64, 64));
}

TEST(WindowPictures, SurfacesCarryTheImageByteForByte) {
  app::GamePictures pictures;
  const art::Image image = art::DrawPicture(art::kCardBack, 37, 51, &pictures.Glyphs());
  engine::sdl::SurfacePtr surface = app::ToSurface(image);
  ASSERT_TRUE(surface);
  ASSERT_EQ(surface->w, 37);
  ASSERT_EQ(surface->h, 51);
  SDL_LockSurface(surface.get());
  bool same = true;
  for (int y = 0; y < 51; ++y)
    same &= std::equal(image.rgba.begin() + y * 37 * 4, image.rgba.begin() + (y + 1) * 37 * 4,
                       static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
  SDL_UnlockSurface(surface.get());
  EXPECT_TRUE(same);
  EXPECT_FALSE(app::ToSurface(art::Image{}));
}

}  // namespace
