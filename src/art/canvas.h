// Intent: the surface a picture is painted on: shapes in design units go in, anti-aliased,
// blended pixels come out, and the finished picture leaves as the RGBA surface the renderer
// turns into a texture.
//
// Rules kept:
// - Pixels are premultiplied floats while painting (blending stays exact through many layers)
//   and straight 8-bit RGBA, row after row, in the image handed out.
// - Everything is drawn through the current transform (Save/Restore nest it), which maps the
//   picture's design units onto its pixels: `UseDesignSize` makes a design box fill the canvas.
// - An optional clip (the coverage of a shape) limits every later paint until it is reset.
// - `Opacity` multiplies everything painted until it is set back.
#pragma once

#include <cstdint>
#include <vector>

#include "art/glyphs.h"
#include "art/mask.h"
#include "art/paint.h"
#include "art/path.h"

namespace art {

// A finished picture: straight RGBA bytes, 4 per pixel, row after row, no padding.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

class Canvas {
 public:
  // `glyphs` may be null: text then draws nothing. It must outlive the canvas.
  Canvas(int width, int height, const GlyphSource* glyphs);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const GlyphSource* Glyphs() const { return glyphs_; }

  // ---- transform
  void Save();
  void Restore();
  void Translate(float x, float y);
  void Scale(float sx, float sy);
  void Rotate(float degrees);
  // Maps the design box (0, 0)..(w, h) onto the whole canvas.
  void UseDesignSize(float w, float h);
  const Affine& Transform() const { return transform_; }
  // Pixels per design unit under the current transform.
  float PixelScale() const { return transform_.MeanScale(); }
  // `units`, but never thinner than `minPixels` on the canvas: hairlines stay visible when small.
  float AtLeastPixels(float units, float minPixels) const;

  // ---- painting
  void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::Union);
  // Strokes the sub-paths of `path` `width` units wide with round joins and ends.
  void Stroke(const Path& path, float width, const Paint& paint);
  // A soft shadow (or glow, with no offset) of `path`: its coverage moved by `offset` and
  // blurred by `blur` (both design units), in `color`.
  void Shadow(const Path& path, Vec2 offset, float blur, Rgba color);
  // Paints `paint` (design units) through `mask` (canvas pixels).
  void FillMask(const Mask& mask, const Paint& paint);
  // Paints a mask given in its own pixel grid, placed by `maskToCanvas` (sampled bilinearly).
  void FillMaskMapped(const Mask& mask, const Affine& maskToCanvas, const Paint& paint);

  // Lightens and darkens every pixel painted so far by up to `strength` of its colour, by a
  // fixed noise one pixel fine: a woven or paper grain that is crisp at every size.
  void AddGrain(float strength);

  void SetOpacity(float opacity) { opacity_ = opacity; }
  void ClipTo(const Path& path, FillRule rule = FillRule::Union);
  void ResetClip() { clip_.clear(); }

  // Straight RGBA of pixel (x, y), for tests and checks.
  Rgba PixelAt(int x, int y) const;
  Image ToImage() const;

 private:
  void Blend(int x, int y, float coverage, const float color[4]);
  Mask MaskOf(const Path& path, FillRule rule) const;

  int width_, height_;
  const GlyphSource* glyphs_;
  std::vector<float> pixels_;  // premultiplied RGBA
  std::vector<float> clip_;    // empty: no clip
  Affine transform_;
  std::vector<Affine> saved_;
  float opacity_ = 1;
};

}  // namespace art
