// The card's back and its shadow. The back looks the same after a half turn (the opponent's
// cards lie turned), so its lattice and rosette are laid out symmetrically about the centre.
#include "art/drawings.h"
#include "art/finish.h"

namespace art {

namespace {

constexpr float kW = kCardDesignW, kH = kCardDesignH;
constexpr Rgba kBackRed = Hex(0xa31b2b);
constexpr Rgba kBackRedDeep = Hex(0x5c0c17);
constexpr Rgba kLattice = Hex(0xe8c063, 0.55f);

void Lattice(Canvas& c, Rect field) {
  const Vec2 centre = field.Center();
  const float step = 21;
  const float reach = field.w + field.h;
  Path lines;
  for (int n = -12; n <= 12; ++n) {
    const float k = n * step;
    // Both diagonals through points spaced evenly from the centre, so a half turn maps each
    // line onto another.
    lines.MoveTo({centre.x + k - reach, centre.y - reach}).LineTo({centre.x + k + reach, centre.y + reach});
    lines.MoveTo({centre.x + k - reach, centre.y + reach}).LineTo({centre.x + k + reach, centre.y - reach});
  }
  c.Stroke(lines, c.AtLeastPixels(1.6f, 0.6f), Paint(kLattice));
}

void Rosette(Canvas& c, Vec2 centre) {
  c.Fill(Path().AddCircle(centre, 46), Paint(kBackRedDeep));
  c.Fill(Path().AddStar(centre, 44, 24, 8, -90), GoldBand({centre.x - 44, centre.y - 44, 88, 88}));
  c.Fill(Path().AddStar(centre, 30, 17, 8, -67.5f), Paint(kBackRed));
  c.Fill(Path().AddCircle(centre, 15), GoldBand({centre.x - 15, centre.y - 15, 30, 30}));
  c.Fill(Path().AddCircle(centre, 6), Paint(kBackRedDeep));
  c.Stroke(Path().AddCircle(centre, 46), c.AtLeastPixels(2, 0.7f), Paint(Hex(0xe8c063)));
}

}  // namespace

void DrawCardBack(Canvas& c) {
  c.UseDesignSize(kW, kH);
  const Rect card{0.5f, 0.5f, kW - 1, kH - 1};
  const Path outline = Path().AddRoundRect(card, kCardRadius);
  c.Fill(outline, Paint(Hex(0xfbf7ec)));
  c.Stroke(outline, c.AtLeastPixels(2.2f, 1.0f), Paint(Hex(0x8f8878)));

  const Rect field = card.Inset(13);
  const Path fieldPath = Path().AddRoundRect(field, 9);
  c.Fill(fieldPath, Paint::Radial(field.Center(), 190, {{0, kBackRed}, {1, kBackRedDeep}}));
  c.ClipTo(fieldPath);
  Lattice(c, field);
  c.ResetClip();
  c.Stroke(Path().AddRoundRect(field.Inset(6), 5), c.AtLeastPixels(2, 0.7f), Paint(Hex(0xe8c063)));
  Rosette(c, field.Center());
}

void DrawCardShadow(Canvas& c) {
  c.UseDesignSize(kCardDesignW + 20, kCardDesignH + 20);
  // The card's own outline, a little smaller, so the blur fades out before the picture's edge.
  const Rect card{13, 13, kW - 6, kH - 6};
  c.Shadow(Path().AddRoundRect(card, kCardRadius), {0, 0}, 9, Rgba{0, 0, 0, 0.5f});
}

void DrawMeldMarker(Canvas& c, int index) {
  c.UseDesignSize(50, 50);
  const Vec2 centre{25, 25};
  Path shape;
  Rgba color;
  switch (index) {
    case 1:
      shape.AddCircle(centre, 17);
      color = Hex(0x2f7be0);
      break;
    case 2:
      shape.AddPolygon({{25, 4}, {45, 25}, {25, 46}, {5, 25}});
      color = Hex(0x26a84a);
      break;
    default:
      shape.AddStar({25, 26.5f}, 22, 10, 5, -90);
      color = Hex(0xf08a1c);
      break;
  }
  c.Shadow(shape, {0, 1.5f}, 3, Rgba{0, 0, 0, 0.45f});
  // The white rim first and the colour inside it: the marker reads on a white card and on felt.
  c.Stroke(shape, 6, Paint(Rgba{1, 1, 1, 1}));
  c.Fill(shape, Paint::Linear({0, 6}, {0, 44}, {{0, Shade(color, 0.3f)}, {1, Shade(color, -0.2f)}}));
}

}  // namespace art
