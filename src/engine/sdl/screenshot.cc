#include "engine/sdl/screenshot.h"

#include <SDL_image.h>

#include "engine/sdl/picture_source.h"

namespace engine::sdl {

SurfacePtr ReadFrame(SDL_Renderer* renderer, std::string* error) {
  // The viewport is what the frame was drawn into. Right after the window changed size it can lag
  // behind the window's new size until SDL has seen the change; the frame drawn is what counts.
  SDL_Rect drawn{};
  SDL_RenderGetViewport(renderer, &drawn);
  if (drawn.w <= 0 || drawn.h <= 0) {
    *error = std::string("cannot tell the frame's size: ") + SDL_GetError();
    return nullptr;
  }
  SurfacePtr frame = NewRgbaSurface(drawn.w, drawn.h);
  if (!frame) {
    *error = "out of memory for a frame";
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer, &drawn, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                           frame->pitch) != 0) {
    *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return nullptr;
  }
  return frame;
}

bool SavePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine::sdl
