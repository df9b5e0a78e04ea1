/*
 * Turns vector shapes into coverage masks and composites paint through them into a float pixel
 * buffer. Fill, Stroke and Shadow flatten a path through the current transform, rasterise it at
 * pixel size and hand the mask to FillMask, which evaluates the paint and calls Blend per covered
 * pixel. Blend is where clip and opacity take effect; AddGrain edits the pixels directly and so
 * ignores both. Transform, clip and opacity are shared state read at the time of each call, so set
 * them before painting.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr float kPi = 3.14159265f;

// A disc as a polygon in pixels, wound like the stroke's segment quads.
Polygon Disc(Vec2 c, float r) {
  // More sides for larger discs: radius 10 gives 15 + 8 = 23, and from about 37.4 upwards the
  // count stays at 64.
  const int n = std::clamp(static_cast<int>(r * 1.5f) + 8, 8, 64);
  Polygon p;
  for (int i = 0; i < n; ++i) {
    const float a = -2 * kPi * i / n;
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}
}  // namespace

// Sizes below 1 become 1. The buffer is sized from the members, which are declared before it and
// so already hold the clamped values.
Canvas::Canvas(int width, int height, const GlyphSource* glyphs)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      glyphs_(glyphs),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

// Only the transform is saved; clip and opacity carry on across Save and Restore.
void Canvas::Save() { saved_.push_back(transform_); }
void Canvas::Restore() {
  if (saved_.empty()) return;
  transform_ = saved_.back();
  saved_.pop_back();
}
// The new step applies before the existing transform, so later calls work in the innermost frame:
// after Translate(250, 342) and Rotate(180), point (7, 8) lands at (243, 334).
void Canvas::Translate(float x, float y) { transform_ = Affine::Translation(x, y).Then(transform_); }
void Canvas::Scale(float sx, float sy) { transform_ = Affine::Scaling(sx, sy).Then(transform_); }
void Canvas::Rotate(float degrees) { transform_ = Affine::Rotation(degrees).Then(transform_); }

void Canvas::UseDesignSize(float w, float h) {
  // Replaces the transform instead of adding to it, so call it before other transform steps. Both
  // sizes must be non-zero.
  transform_ = Affine::Scaling(width_ / w, height_ / h);
}

float Canvas::AtLeastPixels(float units, float minPixels) const {
  // At 0.25 pixels per unit, a 2.2 unit line with a 1 pixel minimum becomes 4 units. The floor on
  // the scale prevents division by zero.
  return std::max(units, minPixels / std::max(PixelScale(), 1e-6f));
}

Mask Canvas::MaskOf(const Path& path, FillRule rule) const {
  return Rasterise(path.Flatten(transform_), rule, width_, height_);
}

void Canvas::Fill(const Path& path, const Paint& paint, FillRule rule) {
  FillMask(MaskOf(path, rule), paint);
}

void Canvas::Stroke(const Path& path, float width, const Paint& paint) {
  const float half = width * PixelScale() / 2;
  std::vector<Contour> pieces;
  for (const Contour& c : path.Flatten(transform_)) {
    const size_t n = c.points.size();
    if (n == 0) continue;
    // An open contour has no closing segment; a single point has no segment at all and is drawn as
    // a dot by its disc.
    const size_t segments = c.closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
      const Vec2 a = c.points[i], b = c.points[(i + 1) % n];
      const float len = std::hypot(b.x - a.x, b.y - a.y);
      // A repeated point has no direction, and normalising it would divide by zero.
      if (len <= 1e-6f) continue;
      const Vec2 normal{-(b.y - a.y) / len * half, (b.x - a.x) / len * half};
      pieces.push_back({{a + normal, b + normal, b - normal, a - normal}, true});
    }
    for (Vec2 p : c.points) pieces.push_back({Disc(p, half), true});
  }
  // All pieces go into one mask so that overlaps are painted once. Painted separately, two
  // crossing lines of alpha 0.55 would reach about 0.8 where they meet.
  FillMask(Rasterise(pieces, FillRule::Union, width_, height_), paint);
}

void Canvas::Shadow(const Path& path, Vec2 offset, float blur, Rgba color) {
  // The offset applies before the transform, so it scales and turns with the shape.
  const Affine moved = Affine::Translation(offset.x, offset.y).Then(transform_);
  Mask mask = Rasterise(path.Flatten(moved), FillRule::Union, width_, height_);
  Blur(mask, blur * PixelScale(), width_, height_);
  Affine keep = transform_;
  transform_ = {};
  FillMask(mask, Paint(color));
  transform_ = keep;
}

// Source-over on premultiplied values, so `color` must be premultiplied too. The caller keeps x
// and y inside the canvas; nothing is checked here.
void Canvas::Blend(int x, int y, float coverage, const float color[4]) {
  if (!clip_.empty()) coverage *= clip_[static_cast<size_t>(y) * width_ + x];
  coverage *= opacity_;
  if (coverage <= 0) return;
  float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  const float keep = 1 - color[3] * coverage;
  for (int i = 0; i < 4; ++i) p[i] = color[i] * coverage + p[i] * keep;
}

void Canvas::FillMask(const Mask& mask, const Paint& design) {
  if (mask.Empty()) return;
  const Paint paint = design.Mapped(transform_);
  float color[4];
  if (paint.IsSolid()) paint.At(0, 0, color);
  // The mask has its own origin and may reach past the canvas, so only the overlap is visited.
  const int xa = std::max(0, mask.x0), ya = std::max(0, mask.y0);
  const int xb = std::min(width_, mask.x0 + mask.width), yb = std::min(height_, mask.y0 + mask.height);
  for (int y = ya; y < yb; ++y)
    for (int x = xa; x < xb; ++x) {
      const float c = mask.At(x - mask.x0, y - mask.y0);
      if (c <= 0) continue;
      if (!paint.IsSolid()) paint.At(x + 0.5f, y + 0.5f, color);
      Blend(x, y, c, color);
    }
}

void Canvas::FillMaskMapped(const Mask& mask, const Affine& toCanvas, const Paint& design) {
  if (mask.Empty()) return;
  const Paint paint = design.Mapped(transform_);
  float color[4];
  if (paint.IsSolid()) paint.At(0, 0, color);
  // The mask's corners on the canvas bound the pixels to visit.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const float w = static_cast<float>(mask.width), h = static_cast<float>(mask.height);
  for (Vec2 corner : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}}) {
    const Vec2 p = toCanvas.Apply(corner);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // Walking canvas pixels and mapping each back into the mask leaves no holes when the mask is
  // enlarged.
  const Affine back = toCanvas.Inverse();
  const int xa = std::max(0, static_cast<int>(std::floor(minX)));
  const int ya = std::max(0, static_cast<int>(std::floor(minY)));
  const int xb = std::min(width_, static_cast<int>(std::ceil(maxX)));
  const int yb = std::min(height_, static_cast<int>(std::ceil(maxY)));
  for (int y = ya; y < yb; ++y)
    for (int x = xa; x < xb; ++x) {
      const Vec2 m = back.Apply({x + 0.5f, y + 0.5f});
      // Samples sit at pixel centres: m.x = 3.25 gives fx = 2.75, a mix of 25% of column 2 and 75%
      // of column 3.
      const float fx = m.x - 0.5f, fy = m.y - 0.5f;
      const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
      const float tx = fx - ix, ty = fy - iy;
      auto at = [&](int sx, int sy) {
        return sx < 0 || sy < 0 || sx >= mask.width || sy >= mask.height ? 0.0f : mask.At(sx, sy);
      };
      const float c = (at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx) * (1 - ty) +
                      (at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx) * ty;
      if (c <= 0) continue;
      if (!paint.IsSolid()) paint.At(x + 0.5f, y + 0.5f, color);
      Blend(x, y, c, color);
    }
}

void Canvas::AddGrain(float strength) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // A small integer hash: the same grain every time the picture is made.
      uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
      h = (h ^ (h >> 13)) * 1274126177u;
      const float noise = static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f * 2 - 1;
      float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
      const float k = 1 + strength * noise;
      // Capping at alpha keeps the colour valid as premultiplied; alpha itself is unchanged.
      for (int i = 0; i < 3; ++i) p[i] = std::min(p[i] * k, p[3]);
    }
}

void Canvas::ClipTo(const Path& path, FillRule rule) {
  const Mask mask = MaskOf(path, rule);
  std::vector<float> clip(static_cast<size_t>(width_) * height_, 0.0f);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const size_t i = static_cast<size_t>(y) * width_ + x;
      // A second clip multiplies into the first, so clips intersect: 0.5 and 0.5 leave 0.25.
      clip[i] = mask.Sample(x, y) * (clip_.empty() ? 1.0f : clip_[i]);
    }
  clip_ = std::move(clip);
}

Rgba Canvas::PixelAt(int x, int y) const {
  const float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

Image Canvas::ToImage() const {
  Image image{width_, height_, std::vector<uint8_t>(static_cast<size_t>(width_) * height_ * 4)};
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  uint8_t* out = image.rgba.data();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x, out += 4) {
      const Rgba c = PixelAt(x, y);
      // The bytes start at zero, and `out` advances in the loop header, so skipping leaves a fully
      // zero pixel.
      if (byte(c.a) == 0) continue;  // what cannot be seen carries no colour either
      out[0] = byte(c.r);
      out[1] = byte(c.g);
      out[2] = byte(c.b);
      out[3] = byte(c.a);
    }
  return image;
}

}  // namespace art
