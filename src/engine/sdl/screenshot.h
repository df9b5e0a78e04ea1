// Intent: keep a frame as a picture file, exactly as the player would see it.
//
// Rules kept: the frame is read back from the renderer after it is drawn and before it is
// presented (after presenting, its contents are undefined), at the real pixel size; it is saved as
// PNG through SDL2_image. Failures come back as a message, never as a crash.
#pragma once

#include <string>

#include "engine/sdl/handles.h"

namespace engine::sdl {

// The renderer's current target as an RGBA surface, or null (with `error` set).
SurfacePtr ReadFrame(SDL_Renderer* renderer, std::string* error);

// Writes `surface` to `path` as PNG; false (with `error` set) when it cannot.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace engine::sdl
