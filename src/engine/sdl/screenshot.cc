#include "engine/sdl/screenshot.h"

#include <SDL_image.h>

#include "engine/sdl/picture_source.h"

namespace engine::sdl {

SurfacePtr ReadFrame(SDL_Renderer* renderer, std::string* error) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    *error = std::string("cannot tell the frame's size: ") + SDL_GetError();
    return nullptr;
  }
  SurfacePtr frame = NewRgbaSurface(width, height);
  if (!frame) {
    *error = "out of memory for a frame";
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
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
