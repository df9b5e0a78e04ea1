// The table itself and what lies on it apart from the cards: the felt, the veil, the stock's
// counter, the deadwood counter's frame, the running labels and the border strip's pieces.
#include <algorithm>

#include "art/drawings.h"
#include "art/finish.h"

namespace art {

// Paints each picture in layers from back to front: a soft shadow where the piece has one, then
// large shapes with smaller ones on top, so the edge left uncovered becomes a rim. Each function
// sets its own design units first, and the coordinates after that call are in those units, so
// numbers can't be carried from one function to another.
void DrawFelt(Canvas& c) {
  const float h = UseDesignWidth(c, 1080);
  const Rect all{0, 0, 1080, h};
  // The radius follows the longer side: a height of 1920 gives 1382.4, while 600 still gives
  // 777.6.
  const float reach = std::max(1080.0f, h) * 0.72f;
  c.Fill(Path().AddRect(all), Paint::Radial({540, h * 0.46f}, reach,
                                            {{0, Hex(0x2e8a4f)}, {0.55f, Hex(0x1f6e3c)},
                                             {1, Hex(0x0c3d22)}}));
  c.AddGrain(0.05f);
}

void DrawVeil(Canvas& c) {
  c.UseDesignSize(1, 1);
  c.Fill(Path().AddRect({0, 0, 1, 1}), Paint(Hex(0x05090b)));
}

void DrawStockCounter(Canvas& c) {
  c.UseDesignSize(90, 90);
  const Vec2 centre{45, 45};
  c.Shadow(Path().AddCircle(centre, 38), {0, 2}, 5, Rgba{0, 0, 0, 0.5f});
  c.Fill(Path().AddCircle(centre, 39), Paint(Hex(0xe6d3a0)));
  // Radius 35.5 over 39 leaves a 3.5 unit ring of the pale disc showing.
  c.Fill(Path().AddCircle(centre, 35.5f),
         Paint::Radial({45, 35}, 42, {{0, Hex(0x27372e)}, {1, Hex(0x0b1410)}}));
}

void DrawDeadwoodFrame(Canvas& c) {
  c.UseDesignSize(130, 130);
  const Vec2 centre{65, 65};
  c.Shadow(Path().AddCircle(centre, 58), {0, 3}, 7, Rgba{0, 0, 0, 0.55f});
  c.Fill(Path().AddCircle(centre, 60), Gold({5, 5, 120, 120}));
  // Only the ring between radius 51 and 48 stays visible; dark above and light below, it reads as
  // an inner bevel.
  c.Fill(Path().AddCircle(centre, 51), Paint::Linear({0, 14}, {0, 116}, {{0, Hex(0x8a5a14)}, {1, Hex(0xffe08a)}}));
  c.Fill(Path().AddCircle(centre, 48),
         Paint::Radial({65, 52}, 58, {{0, Hex(0x2a2a2e)}, {1, Hex(0x09090b)}}));
  c.Stroke(Path().AddCircle(centre, 60), c.AtLeastPixels(1.2f, 0.7f), Paint(kGoldDark));
}

void DrawLabelPlate(Canvas& c, const char* word) {
  c.UseDesignSize(300, 88);
  const Rect plate{3, 4, 294, 80};
  c.Shadow(Path().AddRoundRect(plate, 22), {0, 2}, 4, Rgba{0, 0, 0, 0.45f});
  GoldRimPlate(c, plate, 22, Hex(0x123d26), 3);
  TextStyle style;
  style.fill = kCream;
  // A word 210 wide is narrowed to 0.8 to fit the 168 box; one 280 wide would need 0.6, so it is
  // squeezed to 0.7 and then shrunk in both directions.
  style.squeeze = 0.7f;
  DrawText(c, word, {18, 32, 168, 24}, style);
  // The well for the number, centred in the right 36% of the picture.
  const Rect well{198, 13, 92, 62};
  c.Fill(Path().AddRoundRect(well, 16), Paint::Vertical(well, Hex(0x020604), Hex(0x0f2318)));
  c.Stroke(Path().AddRoundRect(well, 16), c.AtLeastPixels(1.2f, 0.6f), Paint(Hex(0xc9a24a, 0.8f)));
}

void DrawBorderCenter(Canvas& c) {
  c.UseDesignSize(120, 60);
  const Polygon outer{{60, 2}, {118, 30}, {60, 58}, {2, 30}};
  c.Fill(Path().AddPolygon(outer), GoldBand({0, 2, 120, 56}));
  c.Stroke(Path().AddPolygon(outer), c.AtLeastPixels(1.4f, 0.7f), Paint(kGoldDark));
  c.Fill(Path().AddPolygon({{60, 13}, {95, 30}, {60, 47}, {25, 30}}), Paint(Hex(0x7c1322)));
  c.Fill(Path().AddCircle({60, 30}, 7), GoldBand({53, 23, 14, 14}));
}

void DrawBorderArm(Canvas& c, bool left) {
  c.UseDesignSize(480, 40);
  if (left) {  // drawn as the right arm, mirrored: the thick end meets the centre piece
    // Together these two steps send x to 480 - x, which keeps the mirrored arm inside the picture.
    c.Translate(480, 0);
    c.Scale(-1, 1);
  }
  Path arm;
  // Symmetric about y = 20: 14 units thick at x = 0, 3 at x = 440, then closing to a point at 472.
  arm.MoveTo({0, 13}).LineTo({440, 18.5f}).QuadTo({466, 19}, {472, 20}).QuadTo({466, 21}, {440, 21.5f})
      .LineTo({0, 27}).Close();
  c.Shadow(arm, {0, 1.5f}, 3, Rgba{0, 0, 0, 0.4f});
  c.Fill(arm, Gold({0, 13, 0, 14}));
  // Spans x 463 to 473, so it covers the arm's tip and must be drawn after it.
  c.Fill(Path().AddCircle({468, 20}, 5), Gold({463, 15, 10, 10}));
}

}  // namespace art
