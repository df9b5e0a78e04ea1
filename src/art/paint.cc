/*
 * Turns colours and gradients into premultiplied values per pixel. Linear and Radial store their
 * geometry and stops, then bake the stops into a table; Mapped moves only the geometry, and At
 * finds a position along the gradient and reads the table there. Solid paints skip the table. A
 * gradient must have been through BuildTable before At, which reads the table unchecked.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>

namespace art {

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Rgba Shade(Rgba c, float t) {
  // The target keeps the colour's own opacity, so shading leaves it unchanged; a t of -0.25 keeps
  // three quarters of each channel.
  const Rgba target = t >= 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
  return Mix(c, target, std::abs(t));
}

Paint::Paint(Rgba solid) : solid_(solid) {}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.p0_ = from;
  p.p1_ = to;
  p.stops_ = std::move(stops);
  p.BuildTable();
  return p;
}

Paint Paint::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.p0_ = center;
  p.radius_ = std::max(radius, 1e-3f);
  p.stops_ = std::move(stops);
  p.BuildTable();
  return p;
}

Paint Paint::Vertical(Rect r, Rgba top, Rgba bottom) {
  return Linear({r.x, r.y}, {r.x, r.Bottom()}, {{0, top}, {1, bottom}});
}

Paint Paint::Mapped(const Affine& m) const {
  Paint p = *this;
  if (kind_ == Kind::Solid) return p;
  p.p0_ = m.Apply(p0_);
  p.p1_ = m.Apply(p1_);
  // The table depends on the stops alone, so the copied one stays valid. Scales of 2 and 8
  // multiply the radius by 4.
  p.radius_ = radius_ * m.MeanScale();
  return p;
}

void Paint::BuildTable() {
  std::sort(stops_.begin(), stops_.end(), [](const Stop& a, const Stop& b) { return a.t < b.t; });
  table_.resize(kTable * 4);
  for (int i = 0; i < kTable; ++i) {
    const float t = static_cast<float>(i) / (kTable - 1);
    Rgba c = stops_.empty() ? solid_ : stops_.front().color;
    for (size_t s = 1; s < stops_.size(); ++s) {
      if (t <= stops_[s].t) {
        const float span = stops_[s].t - stops_[s - 1].t;
        // Before the first stop the clamp holds u at 0, and the span test avoids dividing by zero
        // where two stops coincide.
        const float u = span > 0 ? std::clamp((t - stops_[s - 1].t) / span, 0.0f, 1.0f) : 1.0f;
        c = Mix(stops_[s - 1].color, stops_[s].color, u);
        break;
      }
      c = stops_[s].color;
    }
    float* out = &table_[static_cast<size_t>(i) * 4];
    out[0] = c.r * c.a;
    out[1] = c.g * c.a;
    out[2] = c.b * c.a;
    out[3] = c.a;
  }
}

void Paint::At(float x, float y, float out[4]) const {
  float t;
  switch (kind_) {
    case Kind::Solid:
      out[0] = solid_.r * solid_.a;
      out[1] = solid_.g * solid_.a;
      out[2] = solid_.b * solid_.a;
      out[3] = solid_.a;
      return;
    case Kind::Linear: {
      const float dx = p1_.x - p0_.x, dy = p1_.y - p0_.y;
      const float len2 = dx * dx + dy * dy;
      // Projects the point onto the line from p0_ to p1_, giving 0 at the start and 1 at the end;
      // a zero-length line takes the first entry.
      t = len2 > 0 ? ((x - p0_.x) * dx + (y - p0_.y) * dy) / len2 : 0;
      break;
    }
    case Kind::Radial:
    default:
      t = std::sqrt((x - p0_.x) * (x - p0_.x) + (y - p0_.y) * (y - p0_.y)) / radius_;
      break;
  }
  const int i = static_cast<int>(std::clamp(t, 0.0f, 1.0f) * (kTable - 1) + 0.5f);
  const float* c = &table_[static_cast<size_t>(i) * 4];
  out[0] = c[0];
  out[1] = c[1];
  out[2] = c[2];
  out[3] = c[3];
}

}  // namespace art
