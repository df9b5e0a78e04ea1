/*
 * Draws a headless world's frames through the real renderer into a surface in memory, and supplies
 * plain-colour pictures and a throwaway folder. The world, renderer and picture source are wired
 * together on construction, so a test sets colours, runs a frame and then reads pixels.
 */
#include "sdl_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace sdltest {

engine::sdl::SurfacePtr ColourPictures::Render(const std::string& name, int width, int height) {
  requests.emplace_back(name, width, height);
  auto it = colours.find(name);
  if (it == colours.end()) return nullptr;
  engine::sdl::SurfacePtr surface = engine::sdl::NewRgbaSurface(width, height);
  SDL_Color c = it->second;
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
  return surface;
}

TempFolder::TempFolder() {
  std::random_device entropy;
  path_ = std::filesystem::temp_directory_path() / ("gin-sdl-test-" + std::to_string(entropy()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

DrawnWorld::DrawnWorld(int width, int height)
    : width_(width),
      height_(height),
      target_(engine::sdl::NewRgbaSurface(width, height)),
      sdl_(SDL_CreateSoftwareRenderer(target_.get())),
      drawer_(std::make_unique<engine::sdl::DrawListRenderer>(sdl_.get(), fonts_)),
      host_(width, height) {
  drawer_->SetPictureSource(&pictures_);
  host_.GetWorld().SetRenderer(drawer_.get());
}

// The world lets go of the renderer while both still exist; the members are destroyed after this
// body, host_ first.
DrawnWorld::~DrawnWorld() { host_.GetWorld().SetRenderer(nullptr); }

SDL_Color DrawnWorld::Pixel(int x, int y) const {
  // The pitch is in bytes, so the row is found before the cast to 32-bit pixels.
  const auto* row = static_cast<const Uint8*>(target_->pixels) + y * target_->pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  SDL_Color c;
  SDL_GetRGBA(value, target_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool Near(SDL_Color a, SDL_Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(SDL_Color c) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
  return text;
}

}  // namespace sdltest
