/*
 * Projected corners become vertices and indices added to the end of a mesh the caller may already
 * have filled. AppendQuad first measures how far the corners are from a parallelogram; a near one
 * takes the cheap path, otherwise SquareToQuad is solved once and sampled at each grid point.
 * Positions follow the perspective map while texture coordinates stay linear, and that difference
 * makes the picture foreshorten.
 */
#include "engine/sdl/quad_geometry.h"

#include <cmath>

namespace engine::sdl {

namespace {
constexpr int kGrid = 8;              // cells per side of a perspective quad
constexpr float kAffineSlack = 0.25f;  // pixels a parallelogram's fourth corner may be off

// x = (a s + b t + c) / (g s + h t + 1), y = (d s + e t + f) / (g s + h t + 1).
struct Homography {
  float a, b, c, d, e, f, g, h;
  Vec2 Apply(float s, float t) const {
    float w = g * s + h * t + 1;
    return {(a * s + b * t + c) / w, (d * s + e * t + f) / w};
  }
};

// Corners (0,0), (4,1), (4,3), (0,4) give det -8, g 1 and h 0, so (0.5, 0.5) lands at (2.67, 2),
// nearer the short right edge. With g and h left at 0 the map is affine.
Homography SquareToQuad(const Vec2 p[4]) {
  float dx1 = p[1].x - p[2].x, dx2 = p[3].x - p[2].x, dx3 = p[0].x - p[1].x + p[2].x - p[3].x;
  float dy1 = p[1].y - p[2].y, dy2 = p[3].y - p[2].y, dy3 = p[0].y - p[1].y + p[2].y - p[3].y;
  float g = 0, h = 0;
  float det = dx1 * dy2 - dx2 * dy1;
  if ((dx3 != 0 || dy3 != 0) && det != 0) {
    g = (dx3 * dy2 - dx2 * dy3) / det;
    h = (dx1 * dy3 - dx3 * dy1) / det;
  }
  return {p[1].x - p[0].x + g * p[1].x, p[3].x - p[0].x + h * p[3].x, p[0].x,
          p[1].y - p[0].y + g * p[1].y, p[3].y - p[0].y + h * p[3].y, p[0].y, g, h};
}

Vec2 Bilinear(const Vec2 q[4], float s, float t) {
  Vec2 top = q[0] + (q[1] - q[0]) * s;
  Vec2 bottom = q[3] + (q[2] - q[3]) * s;
  return top + (bottom - top) * t;
}

SDL_Vertex Vertex(Vec2 at, Vec2 uv, SDL_Color color) {
  return SDL_Vertex{SDL_FPoint{at.x, at.y}, color, SDL_FPoint{uv.x, uv.y}};
}
}  // namespace

Vec2 MapUnitSquare(const Vec2 corners[4], float s, float t) {
  return SquareToQuad(corners).Apply(s, t);
}

void AppendQuad(const Vec2 corners[4], const Vec2 uv[4], SDL_Color color, QuadMesh* mesh) {
  // Indices count from the start of the whole mesh, so each needs this offset.
  const int base = static_cast<int>(mesh->vertices.size());
  Vec2 off = corners[0] - corners[1] + corners[2] - corners[3];
  if (std::abs(off.x) <= kAffineSlack && std::abs(off.y) <= kAffineSlack) {
    for (int i = 0; i < 4; ++i) mesh->vertices.push_back(Vertex(corners[i], uv[i], color));
    for (int i : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(base + i);
    return;
  }
  Homography map = SquareToQuad(corners);
  for (int row = 0; row <= kGrid; ++row) {
    for (int col = 0; col <= kGrid; ++col) {
      float s = static_cast<float>(col) / kGrid, t = static_cast<float>(row) / kGrid;
      mesh->vertices.push_back(Vertex(map.Apply(s, t), Bilinear(uv, s, t), color));
    }
  }
  for (int row = 0; row < kGrid; ++row) {
    for (int col = 0; col < kGrid; ++col) {
      // Rows are 9 vertices apart: row 1, column 2 has tl at base + 11 and bl at base + 20.
      int tl = base + row * (kGrid + 1) + col, tr = tl + 1;
      int bl = tl + kGrid + 1, br = bl + 1;
      for (int i : {tl, tr, br, tl, br, bl}) mesh->indices.push_back(i);
    }
  }
}

}  // namespace engine::sdl
