#include "art/text.h"

#include <algorithm>
#include <cmath>


namespace art {

namespace {

// DejaVu Sans's capital height, as a share of the font's pixel size.
constexpr float kCapHeight = 0.729f;
// A rendering this close to the shown size is sampled as it is; further off, it is made again.
constexpr float kRerenderBeyond = 0.06f;

struct Glyphs {
  Mask mask;           // the rendered run, `pad` pixels of room on every side
  int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;  // ink bounds in the mask's grid
  float baseline = 0;  // the baseline's row in the mask's grid
};

// The run at `pixelSize` (fattened by `outlinePx` when positive), padded by `pad` pixels of room
// on every side for a blur, with its ink bounds.
bool Render(const GlyphSource& source, const std::string& text, int pixelSize, bool bold,
            int outlinePx, int pad, Glyphs& out) {
  GlyphRun run;
  if (!source.Render(text, pixelSize, bold, outlinePx, run) || run.coverage.Empty()) return false;
  Mask& m = out.mask;
  m.width = run.coverage.width + 2 * pad;
  m.height = run.coverage.height + 2 * pad;
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0.0f);
  out.inkX0 = m.width, out.inkY0 = m.height, out.inkX1 = 0, out.inkY1 = 0;
  for (int y = 0; y < run.coverage.height; ++y)
    for (int x = 0; x < run.coverage.width; ++x) {
      const float a = run.coverage.At(x, y);
      if (a <= 0) continue;
      m.At(x + pad, y + pad) = a;
      if (a > 0.1f) {
        out.inkX0 = std::min(out.inkX0, x + pad);
        out.inkY0 = std::min(out.inkY0, y + pad);
        out.inkX1 = std::max(out.inkX1, x + pad + 1);
        out.inkY1 = std::max(out.inkY1, y + pad + 1);
      }
    }
  out.baseline = static_cast<float>(pad) + run.baseline;
  return out.inkX1 > out.inkX0;
}

struct Fit {
  float sx = 1, sy = 1;  // grid pixels to canvas pixels
};

// How the run must be scaled to sit in a box `boxW` x `boxH` canvas pixels.
Fit FitInto(const Glyphs& g, int pixelSize, float boxW, float boxH, const TextStyle& style) {
  const float inkW = static_cast<float>(g.inkX1 - g.inkX0);
  const float height = style.fit == TextFit::Cap ? pixelSize * kCapHeight
                                                 : static_cast<float>(g.inkY1 - g.inkY0);
  Fit fit;
  fit.sy = boxH / std::max(height, 1.0f);
  fit.sx = fit.sy;
  const float wide = inkW * fit.sx;
  if (wide > boxW) {
    const float narrow = boxW / wide;
    if (narrow >= style.squeeze) {
      fit.sx *= narrow;
    } else {
      fit.sx *= style.squeeze;
      const float shrink = boxW / (inkW * fit.sx);
      fit.sx *= shrink;
      fit.sy *= shrink;
    }
  }
  return fit;
}

}  // namespace

void DrawText(Canvas& canvas, const std::string& text, Rect box, const TextStyle& style) {
  const GlyphSource* source = canvas.Glyphs();
  if (!source || text.empty()) return;
  const float ps = canvas.PixelScale();
  const float boxW = box.w * ps, boxH = box.h * ps;
  const float ink = style.fit == TextFit::Cap ? kCapHeight : 0.74f;
  int pixelSize = std::clamp(static_cast<int>(std::lround(boxH / ink)), 4, 512);
  const int outlinePx = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * ps))) : 0;
  const int pad = 2 + outlinePx + static_cast<int>(std::ceil(style.shadowBlur * ps * 1.6f));

  Glyphs glyphs;
  if (!Render(*source, text, pixelSize, style.bold, 0, pad, glyphs)) return;
  Fit fit = FitInto(glyphs, pixelSize, boxW, boxH, style);
  if (std::abs(fit.sy - 1) > kRerenderBeyond && pixelSize < 512) {
    pixelSize = std::clamp(static_cast<int>(std::lround(pixelSize * fit.sy)), 4, 512);
    if (!Render(*source, text, pixelSize, style.bold, 0, pad, glyphs)) return;
    fit = FitInto(glyphs, pixelSize, boxW, boxH, style);
  }

  // Grid -> design units: the ink placed by the alignment, the height by the fitting.
  const float kx = fit.sx / ps, ky = fit.sy / ps;
  const float inkW = (glyphs.inkX1 - glyphs.inkX0) * kx;
  const float left = box.x + (box.w - inkW) * (style.align + 1) / 2;
  float top;
  if (style.fit == TextFit::Cap)
    top = box.Bottom() - glyphs.baseline * ky;
  else
    top = box.y + (box.h - (glyphs.inkY1 - glyphs.inkY0) * ky) / 2 - glyphs.inkY0 * ky;
  const Affine toDesign{kx, 0, 0, ky, left - glyphs.inkX0 * kx, top};

  // The outline's run is the same text made fatter; its grid starts `shift` pixels up and left.
  const int shift = outlinePx > 0 ? std::max(1, static_cast<int>(std::lround(outlinePx / fit.sy))) : 0;
  Glyphs outline;
  const bool outlined = shift > 0 && Render(*source, text, pixelSize, style.bold, shift, pad, outline);
  const Affine outlineToDesign =
      Affine::Translation(-static_cast<float>(shift), -static_cast<float>(shift)).Then(toDesign);

  if (style.shadowColor.a > 0) {
    Mask shadow = outlined ? outline.mask : glyphs.mask;
    Blur(shadow, style.shadowBlur * ps / fit.sy, shadow.width, shadow.height);
    const Affine moved = (outlined ? outlineToDesign : toDesign)
                             .Then(Affine::Translation(style.shadowOffset.x, style.shadowOffset.y));
    canvas.FillMaskMapped(shadow, moved.Then(canvas.Transform()), Paint(style.shadowColor));
  }
  if (outlined)
    canvas.FillMaskMapped(outline.mask, outlineToDesign.Then(canvas.Transform()),
                          Paint(style.outlineColor));
  canvas.FillMaskMapped(glyphs.mask, toDesign.Then(canvas.Transform()), style.fill);
}

}  // namespace art
