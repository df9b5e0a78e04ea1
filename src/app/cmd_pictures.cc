// `gin-rummy pictures --sheet FILE`: draws every picture of the game onto one contact sheet PNG,
// each at its design size times `--scale` (screen-sized ones smaller) and named beneath, on a checkerboard that shows what
// is transparent. The way to look at the art without playing to the moment it shows.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/game_pictures.h"
#include "app/number_flags.h"
#include "art/picture_names.h"
#include "engine/quote.h"

namespace {

constexpr int kSheetWidth = 2400;
constexpr int kGap = 16;
constexpr int kLabelHeight = 26;
// Screen-sized pictures are shown smaller, so one sheet still holds everything.
constexpr float kMaxSide = 640;

struct SheetFlags {
  std::string file;
  float scale = 0.6f;
  std::string only;  // a name prefix; empty: every picture
};

struct Placed {
  engine::sdl::SurfacePtr picture;
  std::string name;
  int x, y;
};

void Checkerboard(SDL_Surface* sheet) {
  const int cell = 12;
  for (int y = 0; y < sheet->h; y += cell)
    for (int x = 0; x < sheet->w; x += cell) {
      const Uint8 v = ((x / cell + y / cell) % 2) ? 150 : 110;
      SDL_Rect r{x, y, cell, cell};
      SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, v, v, v, 255));
    }
}

int RunSheet(const SheetFlags& flags) {
  app::GamePictures pictures;
  engine::sdl::Fonts labelFonts;
  TTF_Font* labelFont = labelFonts.Get(16, false);

  // Shelves: pictures left to right, a new row when the sheet is full.
  std::vector<Placed> placed;
  int x = kGap, y = kGap, rowHeight = 0;
  art::ForEachPicture([&](const std::string& name, float width, float height) {
    if (name.rfind(flags.only, 0) != 0) return;
    const float scale = std::min(flags.scale, kMaxSide / std::max(width, height));
    const int w = std::max(1, static_cast<int>(width * scale + 0.5f));
    const int h = std::max(1, static_cast<int>(height * scale + 0.5f));
    const int cellW = std::max(w, 120);
    if (x + cellW + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    placed.push_back({pictures.Render(name, w, h), name, x, y});
    x += cellW + kGap;
    rowHeight = std::max(rowHeight, h + kLabelHeight);
  });
  if (placed.empty()) {
    std::fprintf(stderr, "gin-rummy: no picture's name starts with %s\n",
                 engine::Quote(flags.only).c_str());
    return 2;
  }

  engine::sdl::SurfacePtr sheet = engine::sdl::NewRgbaSurface(kSheetWidth, y + rowHeight + kGap);
  if (!sheet) return 1;
  Checkerboard(sheet.get());
  for (Placed& p : placed) {
    if (!p.picture) {
      std::fprintf(stderr, "gin-rummy: %s drew nothing\n", p.name.c_str());
      return 1;
    }
    SDL_SetSurfaceBlendMode(p.picture.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{p.x, p.y, p.picture->w, p.picture->h};
    SDL_BlitSurface(p.picture.get(), nullptr, sheet.get(), &at);
    if (!labelFont) continue;
    engine::sdl::SurfacePtr label(
        TTF_RenderUTF8_Blended(labelFont, p.name.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!label) continue;
    SDL_Rect below{p.x, p.y + p.picture->h + 4, label->w, label->h};
    SDL_BlitSurface(label.get(), nullptr, sheet.get(), &below);
  }
  if (IMG_SavePNG(sheet.get(), flags.file.c_str()) != 0) {
    std::fprintf(stderr, "gin-rummy: cannot write %s: %s\n", engine::Quote(flags.file).c_str(),
                 IMG_GetError());
    return 1;
  }
  std::printf("%zu pictures on %s\n", placed.size(), flags.file.c_str());
  return 0;
}

const bool registered = app::RegisterCommand(
    "pictures", "Save a contact sheet of every picture of the game as a PNG",
    [](CLI::App& command) -> app::CommandAction {
      auto flags = std::make_shared<SheetFlags>();
      command.add_option("--sheet", flags->file, "The PNG file to write")->required();
      command.add_option("--scale", flags->scale, "Pixels per canvas unit (default 0.6)")
          ->check(app::RealNumberIn(0.05, 4));
      command.add_option("--only", flags->only, "Only the pictures whose name starts so");
      return [flags] { return RunSheet(*flags); };
    });

}  // namespace
