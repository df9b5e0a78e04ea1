// The interface's pieces for the menu, the dialogs, the settings and the help: blank buttons,
// round icon buttons, the rating star, the dialog box, the switch and the busy spinner.
#include <algorithm>
#include <cmath>

#include "art/drawings.h"
#include "art/finish.h"

namespace art {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void DrawButton(Canvas& c, bool primary) {
  c.UseDesignSize(560, 150);
  const Rect r{10, 10, 540, 128};
  c.Shadow(Path().AddRoundRect(r, 50), {0, 5}, 8, Rgba{0, 0, 0, 0.5f});
  // The screens set plain light captions on these, so the orange is deep enough to carry them.
  RaisedPill(c, r, primary ? Hex(0xdc761c) : Hex(0x42638c), 14);
}

void DrawIconButton(Canvas& c, Icon icon) {
  c.UseDesignSize(130, 130);
  const Vec2 centre{65, 63};
  c.Shadow(Path().AddCircle(centre, 56), {0, 3}, 6, Rgba{0, 0, 0, 0.5f});
  c.Fill(Path().AddCircle(centre, 58), Gold({7, 5, 116, 116}));
  c.Fill(Path().AddCircle(centre, 52), Paint::Vertical({0, 11, 0, 104}, Hex(0x2c7a4b), Hex(0x124329)));
  const Paint white(Rgba{1, 1, 1, 1});
  switch (icon) {
    case Icon::Settings: {
      Path gear;
      for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        const Vec2 d{std::cos(a), std::sin(a)}, s{-d.y * 6, d.x * 6};
        const Vec2 base = centre + d * 22, tip = centre + d * 33;
        gear.AddPolygon({base + s * 1.2f, tip + s, tip - s, base - s * 1.2f});
      }
      gear.AddCircle(centre, 25);
      c.Fill(gear, white);
      c.Fill(Path().AddCircle(centre, 10), Paint(Hex(0x1d5c37)));
      break;
    }
    case Icon::Back: {
      Path arrow;
      arrow.MoveTo({38, 63}).LineTo({62, 39}).LineTo({62, 54}).LineTo({92, 54}).LineTo({92, 72})
          .LineTo({62, 72}).LineTo({62, 87}).Close();
      c.Fill(arrow, white);
      break;
    }
    case Icon::Close: {
      Path cross;
      cross.MoveTo({45, 43}).LineTo({85, 83}).MoveTo({85, 43}).LineTo({45, 83});
      c.Stroke(cross, 13, white);
      break;
    }
    case Icon::Hint: {
      // A light bulb: a round glass narrowing into its neck, over a screw base of two bands.
      Path bulb;
      bulb.MoveTo({53, 76}).CubicTo({53, 68}, {40, 62}, {40, 49}).CubicTo({40, 34}, {51, 26}, {65, 26})
          .CubicTo({79, 26}, {90, 34}, {90, 49}).CubicTo({90, 62}, {77, 68}, {77, 76}).Close();
      c.Fill(bulb, white);
      c.Fill(Path().AddRoundRect({53, 80, 24, 7}, 3.5f), white);
      c.Fill(Path().AddRoundRect({56, 90, 18, 7}, 3.5f), white);
      // The filament, in the button's green, so the bulb reads as glass and not a blot.
      Path filament;
      filament.MoveTo({58, 70}).LineTo({58, 55}).LineTo({65, 62}).LineTo({72, 55}).LineTo({72, 70});
      c.Stroke(filament, 3.5f, Paint(Hex(0x1d5c37)));
      break;
    }
  }
}

void DrawStar(Canvas& c) {
  c.UseDesignSize(100, 100);
  const Path star = Path().AddStar({50, 53}, 46, 19, 5, -90);
  c.Shadow(star, {0, 2}, 4, Rgba{0, 0, 0, 0.4f});
  c.Fill(star, Gold({0, 7, 0, 86}));
  c.Stroke(star, c.AtLeastPixels(1.5f, 0.7f), Paint(kGoldDark));
}

void DrawDialogPanel(Canvas& c) {
  // The rim is set in units of the shorter side, so it keeps its width at any aspect.
  const float h = UseDesignWidth(c, 900);
  const float unit = std::min(900.0f, h) / 620;
  const Rect all{4 * unit, 4 * unit, 900 - 8 * unit, h - 8 * unit};
  const float radius = 40 * unit;
  c.Fill(Path().AddRoundRect(all, radius), Paint::Vertical(all, Hex(0x1f6a3e), Hex(0x0f3d23)));
  const Rect gold = all.Inset(14 * unit);
  c.Fill(Path().AddRoundRect(gold, radius - 14 * unit), Gold(gold));
  const Rect paper = gold.Inset(5 * unit);
  c.Fill(Path().AddRoundRect(paper, radius - 19 * unit), Paint::Vertical(paper, kCream, Hex(0xefe3c4)));
  c.AddGrain(0.02f);
}

void DrawSwitchTrack(Canvas& c, bool on) {
  c.UseDesignSize(240, 110);
  const Rect track{6, 8, 228, 94};
  const Rgba color = on ? Hex(0x2fa85a) : Hex(0x7b8088);
  c.Fill(Path().AddRoundRect(track, 47), Paint::Vertical(track, Shade(color, -0.3f), Shade(color, 0.1f)));
  c.Stroke(Path().AddRoundRect(track, 47), c.AtLeastPixels(2, 0.8f), Paint(Rgba{0, 0, 0, 0.35f}));
  TextStyle style;
  style.fill = Rgba{1, 1, 1, 1};
  DrawText(c, on ? "ON" : "OFF", on ? Rect{26, 40, 82, 30} : Rect{128, 40, 88, 30}, style);
}

void DrawSwitchKnob(Canvas& c) {
  c.UseDesignSize(100, 100);
  c.Shadow(Path().AddCircle({50, 50}, 42), {0, 3}, 6, Rgba{0, 0, 0, 0.45f});
  c.Fill(Path().AddCircle({50, 48}, 44), Paint::Vertical({0, 4, 0, 88}, Rgba{1, 1, 1, 1}, Hex(0xd9d6cf)));
  c.Stroke(Path().AddCircle({50, 48}, 44), c.AtLeastPixels(1.2f, 0.6f), Paint(Rgba{0, 0, 0, 0.25f}));
}

void DrawChoice(Canvas& c, bool chosen) {
  // Designed 110 high at whatever width the row gives it, so the ends stay half circles.
  const float w = 110.0f * static_cast<float>(c.Width()) / static_cast<float>(c.Height());
  c.UseDesignSize(w, 110);
  const Rect r{5, 6, w - 10, 96};
  if (chosen) {
    c.Shadow(Path().AddRoundRect(r, 48), {0, 4}, 6, Rgba{0, 0, 0, 0.45f});
    RaisedPill(c, r, Hex(0xdc761c), 10);
    return;
  }
  const Rect face = r.Inset(3);
  c.Fill(Path().AddRoundRect(face, 45), Paint::Vertical(face, Hex(0xfbf5e6), Hex(0xe6dcc3)));
  c.Stroke(Path().AddRoundRect(face, 45), c.AtLeastPixels(3, 1), Paint(Hex(0x42638c)));
}

void DrawSpinner(Canvas& c) {
  c.UseDesignSize(140, 140);
  for (int i = 0; i < 12; ++i) {
    const float a = i * kPi / 6 - kPi / 2;
    const float fade = 0.15f + 0.85f * static_cast<float>(i) / 11;
    c.Fill(Path().AddCircle({70 + 52 * std::cos(a), 70 + 52 * std::sin(a)}, 6 + 5 * fade),
           Paint(Rgba{1, 1, 1, fade}));
  }
}

namespace {
constexpr Rgba kCoachSlate{0.09f, 0.13f, 0.17f, 0.94f};
}  // namespace

void DrawCoachBubble(Canvas& c) {
  // As the dialog box: the rim is set in units of the shorter side, so it keeps its width.
  const float h = UseDesignWidth(c, 900);
  const float unit = std::min(900.0f, h) / 150;
  const Rect all{4 * unit, 4 * unit, 900 - 8 * unit, h - 8 * unit};
  const float radius = std::min(40 * unit, all.h / 2);
  c.Shadow(Path().AddRoundRect(all, radius), {0, 3 * unit}, 6 * unit, Rgba{0, 0, 0, 0.45f});
  c.Fill(Path().AddRoundRect(all, radius), Gold(all));
  const Rect inner = all.Inset(3 * unit);
  c.Fill(Path().AddRoundRect(inner, radius - 3 * unit), Paint(kCoachSlate));
}

void DrawCoachPointer(Canvas& c) {
  c.UseDesignSize(70, 44);
  Path pointer;
  pointer.MoveTo({2, 0}).LineTo({68, 0}).LineTo({35, 42}).Close();
  c.Fill(pointer, Gold({0, 0, 70, 44}));
  Path inner;
  inner.MoveTo({9, 0}).LineTo({61, 0}).LineTo({35, 33}).Close();
  c.Fill(inner, Paint(kCoachSlate));
}

}  // namespace art
