// Intent: turn a picture's four projected corners into triangles SDL can draw so that a card seen
// in perspective (narrowed while it turns about y) shows its picture undistorted.
//
// Rules kept: a parallelogram (the common case: moved, turned in the plane, scaled) is two
// triangles. Any other quad is the image of a rectangle under a perspective map; that map is
// recovered from the corners (square-to-quad homography) and the quad is drawn as a grid of small
// triangles placed by it, so the texture follows the perspective instead of kinking along a
// diagonal. Texture coordinates are interpolated across the picture's own plane.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math.h"

namespace engine::sdl {

struct QuadMesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends the triangles of one quad to `mesh`. `corners` and `uv` are top-left, top-right,
// bottom-right, bottom-left; uv in 0..1.
void AppendQuad(const Vec2 corners[4], const Vec2 uv[4], SDL_Color color, QuadMesh* mesh);

// The homography of the unit square onto `corners` (s right, t down), applied to (s, t).
Vec2 MapUnitSquare(const Vec2 corners[4], float s, float t);

}  // namespace engine::sdl
