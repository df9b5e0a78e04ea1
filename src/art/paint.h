// Intent: say what colour a shape is filled with, from a plain colour to the gradients that give
// the pictures their depth, in the same design units as the shape.
//
// Rules kept: colours are straight (not premultiplied) red, green, blue, opacity in 0..1, the way
// they are written down; the canvas premultiplies when it blends. A gradient runs along its stops
// (sorted, 0..1) and holds its end colours beyond them. A paint is mapped into pixels together
// with its shape, then evaluated per pixel from a small table, so gradients cost little.
#pragma once

#include <cstdint>
#include <vector>

#include "art/path.h"

namespace art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// A colour written as 0xRRGGBB, with an opacity.
constexpr Rgba Hex(uint32_t rgb, float a = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
          static_cast<float>(rgb & 0xff) / 255, a};
}
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, float a);
// Lighter toward white (t > 0) or darker toward black (t < 0), by |t| of the way.
Rgba Shade(Rgba c, float t);

struct Stop {
  float t;
  Rgba color;
};

class Paint {
 public:
  Paint(Rgba solid = {});  // NOLINT: a colour is a paint
  static Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
  static Paint Radial(Vec2 center, float radius, std::vector<Stop> stops);
  // A vertical gradient over `r`, `top` to `bottom`.
  static Paint Vertical(Rect r, Rgba top, Rgba bottom);

  // The paint in pixel space under `m`; a radial gradient keeps its circle under uneven scales
  // (it is scaled by the map's mean scale).
  Paint Mapped(const Affine& m) const;

  bool IsSolid() const { return kind_ == Kind::Solid; }
  // Premultiplied colour at pixel position (x, y), into out[4].
  void At(float x, float y, float out[4]) const;

 private:
  enum class Kind { Solid, Linear, Radial };
  static constexpr int kTable = 256;
  void BuildTable();

  Kind kind_ = Kind::Solid;
  Rgba solid_;
  Vec2 p0_, p1_;
  float radius_ = 1;
  std::vector<Stop> stops_;
  std::vector<float> table_;  // kTable premultiplied colours along the stops
};

}  // namespace art
