// The score sheet's and the statistics screen's pieces: the ruled sheet, its rows, the pictures
// of a won, lost and drawn game and the halves of the result ribbon.
#include <algorithm>
#include <cmath>

#include "art/drawings.h"
#include "art/finish.h"

namespace art {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void DrawSheetPanel(Canvas& c) {
  const float h = UseDesignWidth(c, 1000);
  const float unit = std::min(1000.0f, h) / 1000;
  const Rect all{4 * unit, 4 * unit, 1000 - 8 * unit, h - 8 * unit};
  c.Fill(Path().AddRoundRect(all, 36 * unit), Paint::Vertical(all, Hex(0x1f6a3e), Hex(0x0e3a21)));
  const Rect paper = all.Inset(26 * unit);
  c.Fill(Path().AddRoundRect(paper, 14 * unit), Paint::Vertical(paper, Hex(0xfffaf0), Hex(0xf1e6cc)));
  // Faint blue rules and a red margin line, as on a scoring pad.
  Path rules;
  for (float y = paper.y + 80 * unit; y < paper.Bottom() - 10 * unit; y += 60 * unit)
    rules.MoveTo({paper.x + 10 * unit, y}).LineTo({paper.Right() - 10 * unit, y});
  c.Stroke(rules, c.AtLeastPixels(1.5f * unit, 0.6f), Paint(Hex(0x7aa2c8, 0.35f)));
  Path margin;
  margin.MoveTo({paper.x + 90 * unit, paper.y + 6 * unit}).LineTo({paper.x + 90 * unit, paper.Bottom() - 6 * unit});
  c.Stroke(margin, c.AtLeastPixels(2 * unit, 0.6f), Paint(Hex(0xd0505a, 0.45f)));
  c.AddGrain(0.02f);
  c.Stroke(Path().AddRoundRect(all.Inset(10 * unit), 28 * unit), c.AtLeastPixels(3 * unit, 0.8f),
           Paint(Hex(0xe0b04a)));
}

void DrawSheetRow(Canvas& c, bool alternate) {
  c.UseDesignSize(960, 80);
  const Rect row{2, 2, 956, 76};
  c.Fill(Path().AddRoundRect(row, 12), Paint(alternate ? Hex(0xe9dcbc) : Hex(0xf7efdc)));
}

void DrawTrophy(Canvas& c) {
  c.UseDesignSize(420, 420);
  Path cup;
  cup.MoveTo({110, 70}).LineTo({310, 70}).CubicTo({310, 190}, {270, 250}, {222, 262})
      .LineTo({198, 262}).CubicTo({150, 250}, {110, 190}, {110, 70}).Close();
  Path handles;
  handles.MoveTo({112, 96}).CubicTo({50, 90}, {56, 190}, {140, 200});
  handles.MoveTo({308, 96}).CubicTo({370, 90}, {364, 190}, {280, 200});
  Path stem;
  stem.AddPolygon({{196, 258}, {224, 258}, {236, 318}, {184, 318}});
  const Rect base{130, 318, 160, 40};
  c.Shadow(Path().AddEllipse({210, 368}, 110, 14), {0, 0}, 10, Rgba{0, 0, 0, 0.4f});
  c.Stroke(handles, 16, Paint(Hex(0x9a6516)));
  c.Stroke(handles, 9, Gold({0, 90, 0, 110}));
  c.Fill(stem, Gold({0, 258, 0, 60}));
  c.Fill(Path().AddRoundRect(base, 8), Paint::Vertical(base, Hex(0x5a3a1c), Hex(0x2e1b0b)));
  c.Fill(Path().AddRect({150, 328, 120, 18}), Gold({0, 328, 0, 18}));
  c.Fill(cup, Paint::Linear({110, 0}, {310, 0}, {{0, Hex(0xb27a1c)}, {0.3f, kGoldLight}, {0.6f, Hex(0xe3a935)}, {1, Hex(0x8f5c12)}}));
  c.Stroke(cup, c.AtLeastPixels(2, 0.8f), Paint(kGoldDark));
  c.Fill(Path().AddEllipse({210, 72}, 100, 12), Paint::Vertical({0, 60, 0, 24}, Hex(0x8f5c12), Hex(0xf2c452)));
  c.Fill(Path().AddStar({210, 150}, 40, 17, 5, -90), Paint(Rgba{1, 1, 1, 0.9f}));
}

void DrawTrophyLight(Canvas& c) {
  c.UseDesignSize(700, 700);
  const Vec2 centre{350, 350};
  Path rays;
  for (int i = 0; i < 16; ++i) {
    const float a = i * kPi / 8, w = kPi / 40;
    rays.AddPolygon({centre, centre + Vec2{std::cos(a - w), std::sin(a - w)} * 340,
                     centre + Vec2{std::cos(a + w), std::sin(a + w)} * 340});
  }
  c.Fill(rays, Paint::Radial(centre, 340, {{0, Hex(0xfff2b0, 0.85f)}, {1, Hex(0xffd060, 0)}}));
  c.Fill(Path().AddCircle(centre, 200), Paint::Radial(centre, 200, {{0, Hex(0xfff6d0, 0.8f)}, {1, Hex(0xffe080, 0)}}));
}

void DrawLostMedal(Canvas& c) {
  c.UseDesignSize(420, 420);
  const Vec2 centre{210, 250};
  // The neck ribbon: two straps from the top crossing in a V behind the medal, each with a
  // lighter stripe down its middle, so it reads as cloth and not as a notch.
  const Polygon straps[] = {{{238, 0}, {300, 0}, {238, 160}, {176, 160}},
                            {{120, 0}, {182, 0}, {244, 160}, {182, 160}}};
  for (const Polygon& strap : straps) {
    const Path band = Path().AddPolygon(strap);
    c.Shadow(band, {0, 2}, 4, Rgba{0, 0, 0, 0.35f});
    c.Fill(band, Paint::Vertical({0, 0, 0, 160}, Hex(0x4a6da3), Hex(0x233a5e)));
    const Vec2 topMid = (strap[0] + strap[1]) * 0.5f, footMid = (strap[2] + strap[3]) * 0.5f;
    Path stripe;
    stripe.MoveTo(topMid).LineTo(footMid);
    c.Stroke(stripe, 12, Paint(Hex(0x9fb6d8, 0.55f)));
  }
  c.Shadow(Path().AddCircle(centre, 132), {0, 5}, 10, Rgba{0, 0, 0, 0.45f});
  c.Fill(Path().AddCircle(centre, 132),
         Paint::Linear({0, 118}, {0, 382}, {{0, Hex(0xf4f6f8)}, {0.5f, Hex(0xb5bcc4)}, {1, Hex(0x6d757e)}}));
  c.Stroke(Path().AddCircle(centre, 132), c.AtLeastPixels(1.2f, 0.6f), Paint(Hex(0x4f565e)));
  c.Fill(Path().AddCircle(centre, 112),
         Paint::Radial({190, 214}, 160, {{0, Hex(0xeef1f4)}, {1, Hex(0x8f98a2)}}));
  // An engraved ring and a sheen, as on a struck medal.
  c.Stroke(Path().AddCircle(centre, 100), c.AtLeastPixels(2.5f, 0.8f), Paint(Rgba{1, 1, 1, 0.7f}));
  c.Fill(Path().AddEllipse({176, 190}, 52, 26), Paint::Radial({176, 190}, 52, {{0, Rgba{1, 1, 1, 0.55f}}, {1, Rgba{1, 1, 1, 0}}}));
  c.Fill(SuitPath(Suit::Spade, {210, 256}, 124), Paint(Hex(0x3b4048)));
}

void DrawDrawPicture(Canvas& c) {
  c.UseDesignSize(420, 420);
  // Two cards leaning on each other: a card's outline turned to each side of upright.
  for (int side : {-1, 1}) {
    c.Save();
    c.Translate(210 + side * 14, 306);
    c.Rotate(side * 16.0f);
    const Rect card{-85, -250, 170, 232};
    const Path outline = Path().AddRoundRect(card, 12);
    c.Shadow(outline, {0, 4}, 8, Rgba{0, 0, 0, 0.4f});
    c.Fill(outline, Paint::Vertical(card, Rgba{1, 1, 1, 1}, Hex(0xefe8d6)));
    c.Stroke(outline, c.AtLeastPixels(2, 0.7f), Paint(Hex(0x8f8878)));
    const Suit suit = side < 0 ? Suit::Heart : Suit::Spade;
    c.Fill(SuitPath(suit, {0, -134}, 90), Paint(SuitInk(suit)));
    c.Restore();
  }
  // Across the cards' feet a slate ribbon, neither a win's green nor a loss's red, says it.
  const Rgba slate = Hex(0x4a6688);
  for (int side : {-1, 1}) {
    c.Save();
    if (side > 0) {
      c.Translate(420, 0);
      c.Scale(-1, 1);
    }
    c.Fill(Path().AddPolygon({{2, 314}, {64, 314}, {64, 408}, {2, 408}, {24, 361}}),
           Paint(Shade(slate, -0.35f)));
    c.Fill(Path().AddPolygon({{36, 388}, {64, 408}, {64, 388}}), Paint(Shade(slate, -0.65f)));
    c.Restore();
  }
  // As wide as the picture allows: the picture is shown small, and the word must still read.
  const Rect band{36, 292, 348, 96};
  c.Shadow(Path().AddRect(band), {0, 4}, 6, Rgba{0, 0, 0, 0.4f});
  c.Fill(Path().AddRect(band), Paint::Vertical(band, Shade(slate, 0.22f), Shade(slate, -0.18f)));
  c.Fill(Path().AddRect({band.x, band.y + 7, band.w, 3}), Gold({0, band.y + 7, 0, 3}));
  c.Fill(Path().AddRect({band.x, band.Bottom() - 10, band.w, 3}), Gold({0, band.Bottom() - 10, 0, 3}));
  RibbonWord(c, "DRAW", {52, 313, 316, 54}, slate);
}

void DrawResultRibbonHalf(Canvas& c, bool win, bool left, const char* word) {
  c.UseDesignSize(420, 150);
  c.Save();
  if (!left) {  // drawn as the left half, mirrored: the fold is always at the outer end
    c.Translate(420, 0);
    c.Scale(-1, 1);
  }
  const Rgba color = win ? Hex(0x1e9a4c) : Hex(0xc0283a);
  const Path tail = Path().AddPolygon({{4, 46}, {110, 46}, {110, 140}, {4, 140}, {36, 93}});
  c.Fill(tail, Paint(Shade(color, -0.35f)));
  c.Fill(Path().AddPolygon({{80, 118}, {110, 140}, {110, 118}}), Paint(Shade(color, -0.65f)));
  const Rect band{80, 10, 340, 108};
  c.Fill(Path().AddRect(band), Paint::Vertical(band, Shade(color, 0.22f), Shade(color, -0.18f)));
  c.Fill(Path().AddRect({band.x, 18, band.w, 3}), Gold({0, 18, 0, 3}));
  c.Fill(Path().AddRect({band.x, 107, band.w, 3}), Gold({0, 107, 0, 3}));
  c.Restore();
  // Each half's word leans on the inner end, so the two halves side by side read as one phrase
  // centred on the ribbon, with a word's space between them.
  const Rect box = left ? Rect{96, 40, 310, 48} : Rect{14, 40, 310, 48};
  RibbonWord(c, word, box, color, left ? 1.0f : -1.0f);
}

}  // namespace art
