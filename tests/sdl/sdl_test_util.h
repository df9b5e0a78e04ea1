// Helpers shared by the backend's tests: SDL's headless drivers, a frame drawn into a surface, a
// picture source of plain colours, a temporary folder.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/headless_host.h"
#include "engine/sdl/draw_list_renderer.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/picture_source.h"

namespace sdltest {

// No window on screen, no sound card needed: the drivers CI has.
inline void UseHeadlessDrivers() {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Pictures of one plain colour each, by name; every request is remembered.
class ColourPictures : public engine::sdl::PictureSource {
 public:
  std::map<std::string, SDL_Color> colours;
  std::vector<std::tuple<std::string, int, int>> requests;

  engine::sdl::SurfacePtr Render(const std::string& name, int width, int height) override;
};

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A headless world whose frames are drawn by the real renderer into an RGBA surface.
class DrawnWorld {
 public:
  DrawnWorld(int width, int height);
  ~DrawnWorld();

  engine::HeadlessHost& Host() { return host_; }
  engine::World& World() { return host_.GetWorld(); }
  ColourPictures& Pictures() { return pictures_; }
  engine::sdl::DrawListRenderer& Renderer() { return *drawer_; }
  // Runs one frame (drawn).
  void Frame() { host_.Step(); }
  SDL_Color Pixel(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  engine::sdl::SurfacePtr target_;
  engine::sdl::RendererPtr sdl_;
  engine::sdl::Fonts fonts_;
  ColourPictures pictures_;
  std::unique_ptr<engine::sdl::DrawListRenderer> drawer_;
  engine::HeadlessHost host_;
};

// Whether two colours match within `tolerance` per channel (alpha ignored).
bool Near(SDL_Color a, SDL_Color b, int tolerance = 8);
std::string Describe(SDL_Color c);

}  // namespace sdltest
