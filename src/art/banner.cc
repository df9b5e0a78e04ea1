// The banner after a gin, an undercut or a big gin: the medal, the glow and lines behind it, the
// title on its ribbon and the bonus captions.
#include "art/drawings.h"
#include "art/finish.h"

namespace art {

void DrawMedal(Canvas& c) {
  c.UseDesignSize(320, 320);
  const Vec2 centre{160, 160};
  c.Shadow(Path().AddCircle(centre, 140), {0, 5}, 10, Rgba{0, 0, 0, 0.5f});
  // The rim cut into rays, then the disc, a sunken ring and the star.
  c.Fill(Path().AddStar(centre, 150, 134, 32, -90), Gold({10, 10, 300, 300}));
  c.Stroke(Path().AddStar(centre, 150, 134, 32, -90), c.AtLeastPixels(1.2f, 0.6f), Paint(kGoldDark));
  c.Fill(Path().AddCircle(centre, 124), Paint::Linear({0, 36}, {0, 284}, {{0, Hex(0x9a6516)}, {1, kGoldLight}}));
  c.Fill(Path().AddCircle(centre, 112), Paint::Radial({140, 120}, 170, {{0, Hex(0xffe28a)}, {0.6f, Hex(0xe0a532)}, {1, Hex(0xa86e18)}}));
  c.Stroke(Path().AddCircle(centre, 98), c.AtLeastPixels(2.5f, 0.8f), Paint(Hex(0xfff2c4, 0.8f)));
  const Path star = Path().AddStar({160, 166}, 78, 32, 5, -90);
  c.Shadow(star, {0, 4}, 6, Rgba{0.35f, 0.2f, 0, 0.6f});
  c.Fill(star, Paint::Linear({0, 88}, {0, 230}, {{0, Rgba{1, 1, 1, 1}}, {1, Hex(0xffe7a0)}}));
  c.Stroke(star, c.AtLeastPixels(1.5f, 0.6f), Paint(Hex(0xb57a1c)));
}

void DrawGlowLine(Canvas& c) {
  c.UseDesignSize(1000, 140);
  c.Shadow(Path().AddEllipse({500, 70}, 440, 26), {0, 0}, 36, Hex(0xffd56a, 0.75f));
  Path core;
  core.MoveTo({40, 70}).QuadTo({500, 60}, {960, 70}).QuadTo({500, 80}, {40, 70}).Close();
  c.Fill(core, Paint::Linear({40, 0}, {960, 0}, {{0, Rgba{1, 1, 1, 0}}, {0.5f, Rgba{1, 1, 1, 1}}, {1, Rgba{1, 1, 1, 0}}}));
}

void DrawBannerLine(Canvas& c, bool left) {
  c.UseDesignSize(420, 36);
  if (!left) {  // drawn as the left line, mirrored: the thick end is the medal's
    c.Translate(420, 0);
    c.Scale(-1, 1);
  }
  Path line;
  line.MoveTo({420, 10}).LineTo({30, 16.5f}).LineTo({30, 19.5f}).LineTo({420, 26}).Close();
  c.Shadow(line, {0, 1.5f}, 3, Rgba{0, 0, 0, 0.4f});
  c.Fill(line, Gold({0, 10, 0, 16}));
  c.Fill(Path().AddCircle({20, 18}, 9), Gold({11, 9, 18, 18}));
  c.Stroke(Path().AddCircle({20, 18}, 9), c.AtLeastPixels(1, 0.6f), Paint(kGoldDark));
}

void DrawBannerTitle(Canvas& c, Title title) {
  c.UseDesignSize(760, 220);
  const char* word = title == Title::Gin ? "GIN" : title == Title::Undercut ? "UNDERCUT" : "BIG GIN";
  const Rgba color = title == Title::Gin ? Hex(0x1e9a4c) : title == Title::Undercut ? Hex(0x2566c4) : Hex(0xb3162f);
  const Rgba back = Shade(color, -0.35f), fold = Shade(color, -0.65f);
  // The tails behind the band, cut like a swallow's, and the folds that tuck them under it.
  for (bool right : {false, true}) {
    c.Save();
    if (right) {
      c.Translate(760, 0);
      c.Scale(-1, 1);
    }
    const Path tail = Path().AddPolygon({{4, 74}, {118, 74}, {118, 196}, {4, 196}, {42, 135}});
    c.Shadow(tail, {0, 4}, 6, Rgba{0, 0, 0, 0.45f});
    c.Fill(tail, Paint::Vertical({0, 74, 0, 122}, Shade(back, 0.15f), Shade(back, -0.1f)));
    c.Fill(Path().AddPolygon({{84, 170}, {118, 196}, {118, 170}}), Paint(fold));
    c.Restore();
  }
  const Rect band{84, 28, 592, 142};
  const Path bandPath = Path().AddRect(band);
  c.Shadow(bandPath, {0, 5}, 8, Rgba{0, 0, 0, 0.45f});
  c.Fill(bandPath, Paint::Vertical(band, Shade(color, 0.25f), Shade(color, -0.2f)));
  c.Fill(Path().AddRect({band.x, band.y + 9, band.w, 4}), Gold({0, band.y + 9, 0, 4}));
  c.Fill(Path().AddRect({band.x, band.Bottom() - 13, band.w, 4}), Gold({0, band.Bottom() - 13, 0, 4}));
  // Sized so the longest title keeps clear of the band's ends and its gold lines.
  RibbonWord(c, word, {130, 67, 500, 64}, color);
}

void DrawBonusCaption(Canvas& c, const char* text) {
  c.UseDesignSize(240, 110);
  TextStyle style;
  style.fill = Paint::Linear({0, 18}, {0, 92}, {{0, kGoldLight}, {0.5f, Hex(0xf2bd3e)}, {1, Hex(0xb87818)}});
  style.outline = 5;
  style.outlineColor = Hex(0x3a2206);
  style.shadowColor = Rgba{0, 0, 0, 0.5f};
  style.shadowOffset = {0, 4};
  style.shadowBlur = 5;
  DrawText(c, text, {16, 20, 208, 70}, style);
}

}  // namespace art
