/*
 * Builds gradients, buttons, plates and words out of canvas calls, sized from the rectangle handed
 * in. Surfaces are layered from back to front, so what a later fill leaves uncovered becomes the
 * lip or the rim. Gradients take their coordinates from the rectangle they colour, and nothing
 * here keeps state between calls.
 */
#include "art/finish.h"

#include <algorithm>

namespace art {

float UseDesignWidth(Canvas& c, float width) {
  // A 540 by 960 canvas with width 1080 gives 1920, so one unit is half a pixel both ways.
  const float height = width * static_cast<float>(c.Height()) / static_cast<float>(c.Width());
  c.UseDesignSize(width, height);
  return height;
}

Paint Gold(Rect r) {
  return Paint::Linear({r.x, r.y}, {r.x, r.Bottom()},
                       {{0, kGoldLight}, {0.45f, Hex(0xf0c04c)}, {0.55f, Hex(0xd99e2b)},
                        {1, Hex(0x9a6516)}});
}

Paint GoldBand(Rect r) {
  return Paint::Linear({r.x, r.y}, {r.x, r.Bottom()},
                       {{0, Hex(0x9a6516)}, {0.5f, kGoldLight}, {1, Hex(0x9a6516)}});
}

void RaisedPill(Canvas& c, Rect r, Rgba color, float lip) {
  // The radius comes from the full height, but AddRoundRect clamps it to half the shorter side: at
  // 200 by 60 with a lip of 8 it is 30, and the 52-high face gets 26, still a full half-circle
  // end.
  const float radius = std::min(r.w, r.h) / 2;
  const Rect face{r.x, r.y, r.w, r.h - lip};
  if (lip > 0) {
    const Rect under{r.x, r.y + lip, r.w, r.h - lip};
    c.Fill(Path().AddRoundRect(under, radius), Paint(Shade(color, -0.45f)));
  }
  const Path facePath = Path().AddRoundRect(face, radius);
  c.Fill(facePath, Paint::Linear({0, face.y}, {0, face.Bottom()},
                                 {{0, Shade(color, 0.28f)}, {0.5f, color}, {1, Shade(color, -0.18f)}}));
  // A gloss over the upper half: light falling on a rounded face.
  const Rect gloss{face.x + radius * 0.5f, face.y + face.h * 0.07f, face.w - radius, face.h * 0.4f};
  c.Fill(Path().AddRoundRect(gloss, gloss.h / 2),
         Paint::Vertical(gloss, Rgba{1, 1, 1, 0.32f}, Rgba{1, 1, 1, 0.02f}));
  c.Stroke(facePath, c.AtLeastPixels(1.5f, 0.8f), Paint(Rgba{0, 0, 0, 0.35f}));
}

void GoldRimPlate(Canvas& c, Rect r, float radius, Rgba fill, float rim) {
  const Path outer = Path().AddRoundRect(r, radius);
  c.Fill(outer, Gold(r));
  const Rect inner = r.Inset(rim);
  // Taking the rim off the radius keeps both corners about one centre, so the rim stays even: 20
  // with a rim of 6 leaves 14.
  c.Fill(Path().AddRoundRect(inner, std::max(radius - rim, 1.0f)),
         Paint::Vertical(inner, Shade(fill, 0.12f), Shade(fill, -0.25f)));
  c.Stroke(outer, c.AtLeastPixels(1.2f, 0.7f), Paint(kGoldDark));
}

void ShadowedWord(Canvas& c, const std::string& word, Rect box, Rgba color) {
  TextStyle style;
  style.fill = color;
  style.shadowColor = Rgba{0, 0, 0, 0.45f};
  style.shadowOffset = {0, box.h * 0.07f};
  style.shadowBlur = box.h * 0.08f;
  DrawText(c, word, box, style);
}

void RibbonWord(Canvas& c, const std::string& word, Rect box, Rgba ribbon, float align) {
  TextStyle style;
  style.fill = Paint::Vertical(box, Rgba{1, 1, 1, 1}, Hex(0xfff0c0));
  style.align = align;
  style.outline = box.h * 0.055f;
  style.outlineColor = Shade(ribbon, -0.6f);
  style.shadowColor = Rgba{0, 0, 0, 0.45f};
  style.shadowOffset = {0, box.h * 0.07f};
  style.shadowBlur = box.h * 0.07f;
  DrawText(c, word, box, style);
}

}  // namespace art
