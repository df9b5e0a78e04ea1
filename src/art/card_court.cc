// The court cards' centre: a framed panel with a double-ended figure of its rank, head and
// shoulders in each half (the jack in a feathered cap, the queen in a tiara with long hair, the
// king crowned and bearded), robed in the rank's colour with the suit on the breast, so a court
// card reads as a court card at a glance and J, Q, K differ by figure as well as by index.
#include "art/drawings.h"

namespace art {

namespace {

constexpr Rect kPanel{78, 28, 94, 286};
constexpr float kMidY = kPanel.y + kPanel.h / 2;

const Paint& Gold() {
  static const Paint gold = Paint::Linear({0, 56}, {0, 116}, {{0, Hex(0xffe38a)}, {0.55f, Hex(0xe2ad3a)}, {1, Hex(0xa8741c)}});
  return gold;
}
constexpr Rgba kGoldEdge = Hex(0x6e4a12);
constexpr Rgba kSkin = Hex(0xf4d2ae);
constexpr Rgba kInkLine = Hex(0x3a2616);

Rgba AccentOf(int value) {
  switch (value) {
    case 11: return Hex(0x2a5aa6);  // jack: blue
    case 12: return Hex(0x8c2c6c);  // queen: plum
    default: return Hex(0x1f6b45);  // king: green
  }
}

Rgba HairOf(int value) {
  switch (value) {
    case 11: return Hex(0x7a4a1e);  // jack: brown
    case 12: return Hex(0xd9a441);  // queen: golden
    default: return Hex(0xe9e4da);  // king: white
  }
}

void Outlined(Canvas& c, const Path& path, const Paint& fill) {
  c.Fill(path, fill);
  c.Stroke(path, c.AtLeastPixels(1.6f, 0.8f), Paint(kGoldEdge));
}

// The headgear is drawn in a frame where its base sits at y 112 and it spans x 84..178; the
// figure shrinks it onto the head.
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

void Headgear(Canvas& c, int value, Rgba accent, float baseY) {
  c.Save();
  c.Translate(125, baseY);
  c.Scale(0.5f, 0.5f);
  c.Translate(-125, -112);
  if (value == 11)
    Cap(c, accent);
  else if (value == 12)
    Tiara(c);
  else
    Crown(c);
  c.Restore();
}

// One half of the figure, standing on the panel's middle line.
void Figure(Canvas& c, int value, Suit suit, FaceStyle style) {
  const Rgba accent = AccentOf(value), hair = HairOf(value);
  const float line = c.AtLeastPixels(1.3f, 0.7f);
  const Paint inkLine(kInkLine);

  // Robe and shoulders, with a gold hem along the shoulders and the suit on the breast.
  Path robe;
  robe.MoveTo({kPanel.x + 4, kMidY}).LineTo({kPanel.x + 6, 146})
      .CubicTo({kPanel.x + 8, 134}, {112, 130}, {125, 130})
      .CubicTo({138, 130}, {kPanel.Right() - 8, 134}, {kPanel.Right() - 6, 146})
      .LineTo({kPanel.Right() - 4, kMidY}).Close();
  c.Fill(robe, Paint::Vertical({0, 130, 0, kMidY - 130}, Shade(accent, 0.2f), Shade(accent, -0.25f)));
  c.Stroke(Path().MoveTo({kPanel.x + 8, 140}).CubicTo({100, 132}, {112, 131}, {125, 131})
               .CubicTo({138, 131}, {150, 132}, {kPanel.Right() - 8, 140}),
           c.AtLeastPixels(3.0f, 1.0f), Gold());
  // The head is drawn small and enlarged about the neck, so it fills the panel's half.
  c.Save();
  c.Translate(125, 130);
  c.Scale(1.45f, 1.45f);
  c.Translate(-125, -130);
  // Hair behind the head: short for the jack, falling to the shoulders for the queen.
  if (value == 12) {
    Path locks;
    locks.MoveTo({107, 104}).CubicTo({104, 88}, {146, 88}, {143, 104})
        .CubicTo({146, 118}, {148, 130}, {142, 138}).LineTo({108, 138})
        .CubicTo({102, 130}, {104, 118}, {107, 104}).Close();
    c.Fill(locks, Paint(hair));
    c.Stroke(locks, line, inkLine);
  } else {
    const Path crop = Path().AddEllipse({125, 104}, 17, 15);
    c.Fill(crop, Paint(hair));
    c.Stroke(crop, line, inkLine);
  }

  // Neck and face.
  c.Fill(Path().AddRect({119, 120, 12, 12}), Paint(Shade(kSkin, -0.08f)));
  const Path face = Path().AddEllipse({125, 110}, 13.5f, 16);
  c.Fill(face, Paint(kSkin));
  c.Stroke(face, line, inkLine);
  if (value == 13) {
    // The king's beard, under the mouth.
    Path beard;
    beard.MoveTo({112, 112}).CubicTo({114, 132}, {120, 138}, {125, 140})
        .CubicTo({130, 138}, {136, 132}, {138, 112})
        .CubicTo({132, 120}, {118, 120}, {112, 112}).Close();
    c.Fill(beard, Paint(hair));
    c.Stroke(beard, line, inkLine);
  }
  for (const float x : {120.0f, 130.0f}) c.Fill(Path().AddCircle({x, 108}, 1.7f), inkLine);
  c.Stroke(Path().MoveTo({116, 103.5f}).LineTo({122.5f, 102.5f}), line, inkLine);
  c.Stroke(Path().MoveTo({127.5f, 102.5f}).LineTo({134, 103.5f}), line, inkLine);
  c.Stroke(Path().MoveTo({121, 117.5f}).QuadTo({125, 120}, {129, 117.5f}), line,
           Paint(Hex(0xb03a3a)));

  Headgear(c, value, accent, 96);
  c.Restore();

  // The collar, open at the throat.
  Path collar;
  collar.AddPolygon({{112, 130}, {125, 148}, {138, 130}, {132, 128}, {125, 138}, {118, 128}});
  c.Fill(collar, Paint(Hex(0xfdf8ee)));
  c.Stroke(collar, line, inkLine);
  c.Fill(SuitPath(suit, {149, 157}, 17), Paint(SuitInk(suit, style.fourColour)));
}

}  // namespace

void DrawCourtPanel(Canvas& c, int value, Suit suit, FaceStyle style) {
  const Rgba accent = AccentOf(value);
  const Path panel = Path().AddRoundRect(kPanel, 9);
  c.Shadow(panel, {0, 1.5f}, 4, Rgba{0, 0, 0, 0.18f});
  c.Fill(panel, Paint::Linear({0, kPanel.y}, {0, kPanel.Bottom()},
                              {{0, Mix(accent, Hex(0xfff6e0), 0.78f)}, {0.5f, Hex(0xfff6e0)},
                               {1, Mix(accent, Hex(0xfff6e0), 0.78f)}}));
  Figure(c, value, suit, style);
  c.Save();
  c.Translate(125, kMidY);
  c.Rotate(180);
  c.Translate(-125, -kMidY);
  Figure(c, value, suit, style);
  c.Restore();
  c.Stroke(Path().MoveTo({kPanel.x + 3, kMidY}).LineTo({kPanel.Right() - 3, kMidY}),
           c.AtLeastPixels(1.6f, 0.8f), Paint(kGoldEdge));

  const float rim = c.AtLeastPixels(3.2f, 1.2f);
  c.Fill(Path().AddRoundRect(kPanel, 9).AddRoundRect(kPanel.Inset(rim), 9 - rim), Paint(accent),
         FillRule::EvenOdd);
  c.Stroke(Path().AddRoundRect(kPanel.Inset(6), 5), c.AtLeastPixels(1.2f, 0.7f),
           Paint(WithAlpha(Hex(0xc4902c), 0.9f)));
}

}  // namespace art
