// The court cards' centre: a framed panel with the headgear of its rank (the jack's cap, the
// queen's tiara, the king's crown), the big letter and the suit, so a court card is told from a
// number card at a glance and J, Q, K from each other by shape as well as by letter.
#include "art/drawings.h"
#include "art/text.h"

namespace art {

namespace {

constexpr Rect kPanel{70, 46, 110, 250};
constexpr Rect kLetterBox{80, 124, 90, 100};
constexpr Vec2 kSuitAt{125, 259};

const Paint& Gold() {
  static const Paint gold = Paint::Linear({0, 56}, {0, 116}, {{0, Hex(0xffe38a)}, {0.55f, Hex(0xe2ad3a)}, {1, Hex(0xa8741c)}});
  return gold;
}
constexpr Rgba kGoldEdge = Hex(0x6e4a12);

Rgba AccentOf(int value) {
  switch (value) {
    case 11: return Hex(0x2a5aa6);  // jack: blue
    case 12: return Hex(0x8c2c6c);  // queen: plum
    default: return Hex(0x1f6b45);  // king: green
  }
}

void Outlined(Canvas& c, const Path& path, const Paint& fill) {
  c.Fill(path, fill);
  c.Stroke(path, c.AtLeastPixels(1.6f, 0.8f), Paint(kGoldEdge));
}

void Crown(Canvas& c) {
  Path crown;
  crown.AddPolygon({{89, 112}, {89, 96}, {91, 72}, {107, 90}, {125, 63}, {143, 90},
                    {159, 72}, {161, 96}, {161, 112}});
  Outlined(c, crown, Gold());
  for (Vec2 tip : {Vec2{91, 69}, Vec2{125, 59}, Vec2{159, 69}})
    Outlined(c, Path().AddCircle(tip, 5.5f), Gold());
  c.Fill(Path().AddRect({89, 100, 72, 2.5f}), Paint(kGoldEdge));
  const Rgba jewels[] = {Hex(0xc21a2a), Hex(0x1d4fb8), Hex(0xc21a2a)};
  for (int i = 0; i < 3; ++i)
    c.Fill(Path().AddCircle({105.0f + 20 * i, 106.5f}, 4), Paint(jewels[i]));
}

void Tiara(Canvas& c) {
  Path tiara;
  tiara.MoveTo({88, 112}).LineTo({88, 100});
  const float tipX[] = {92, 108, 125, 142, 158}, tipY[] = {82, 76, 66, 76, 82};
  for (int i = 0; i < 5; ++i) {
    tiara.QuadTo({tipX[i] - 4, tipY[i] + 10}, {tipX[i], tipY[i]});
    const float next = i < 4 ? (tipX[i] + tipX[i + 1]) / 2 : 162;
    tiara.QuadTo({tipX[i] + 4, tipY[i] + 10}, {next, 98});
  }
  tiara.LineTo({162, 112}).Close();
  Outlined(c, tiara, Gold());
  for (int i = 0; i < 5; ++i)
    Outlined(c, Path().AddCircle({tipX[i], tipY[i] - 3}, 4.2f), Paint(Hex(0xfdf8ee)));
  c.Fill(Path().AddEllipse({125, 105}, 6, 5), Paint(Hex(0x8c2c6c)));
}

void Cap(Canvas& c, Rgba accent) {
  // Feather first, so the cap's dome covers its root.
  Path feather;
  feather.MoveTo({140, 100}).CubicTo({150, 80}, {166, 66}, {178, 54})
      .CubicTo({176, 72}, {162, 90}, {148, 104}).Close();
  Outlined(c, feather, Paint(Hex(0xfdf8ee)));
  Path dome;
  dome.MoveTo({92, 104}).CubicTo({92, 78}, {110, 70}, {125, 70})
      .CubicTo({140, 70}, {158, 78}, {158, 104}).Close();
  Outlined(c, dome, Paint::Vertical({0, 70, 0, 34}, Shade(accent, 0.25f), Shade(accent, -0.2f)));
  Outlined(c, Path().AddRoundRect({84, 100, 82, 12}, 6), Gold());
}

}  // namespace

void DrawCourtPanel(Canvas& c, int value, Suit suit) {
  const Rgba accent = AccentOf(value);
  const Path panel = Path().AddRoundRect(kPanel, 9);
  c.Shadow(panel, {0, 1.5f}, 4, Rgba{0, 0, 0, 0.18f});
  c.Fill(panel, Paint::Linear({0, kPanel.y}, {0, kPanel.Bottom()},
                              {{0, Mix(accent, Hex(0xfff6e0), 0.72f)}, {0.42f, Hex(0xfff6e0)},
                               {1, Hex(0xf6e6bf)}}));
  const float rim = c.AtLeastPixels(3.2f, 1.2f);
  c.Fill(Path().AddRoundRect(kPanel, 9).AddRoundRect(kPanel.Inset(rim), 9 - rim), Paint(accent),
         FillRule::EvenOdd);
  c.Stroke(Path().AddRoundRect(kPanel.Inset(6), 5), c.AtLeastPixels(1.2f, 0.7f),
           Paint(WithAlpha(Hex(0xc4902c), 0.9f)));

  if (value == 11)
    Cap(c, accent);
  else if (value == 12)
    Tiara(c);
  else
    Crown(c);

  TextStyle letter;
  letter.fit = TextFit::Ink;
  letter.fill = SuitInk(suit);
  DrawText(c, value == 11 ? "J" : value == 12 ? "Q" : "K", kLetterBox, letter);
  c.Fill(SuitPath(suit, kSuitAt, 46), SuitInk(suit));
}

}  // namespace art
