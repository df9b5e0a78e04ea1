// The painter under the pictures: coverage that is the true area of a shape, both fill rules,
// blending, clips and words that keep to their boxes. A fault here shows in every picture.
#include <gtest/gtest.h>

#include <cmath>

#include "art/canvas.h"
#include "art/text.h"
#include "fake_glyphs.h"

namespace {

using art::Canvas;
using art::Path;
using art::Rgba;

float AlphaSum(const Canvas& c) {
  float sum = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) sum += c.PixelAt(x, y).a;
  return sum;
}

TEST(Painter, CoverageIsTheAreaOfTheShape) {
  // Straight edges are exact; a curve is flattened into chords within a fraction of a pixel,
  // which costs a circle about 1% of its area at this size.
  struct Row {
    const char* what;
    Path path;
    float area, tolerance;
  } rows[] = {
      {"rectangle on half pixels", Path().AddRect({2.5f, 3.5f, 10, 6}), 60, 0.01f},
      {"triangle", Path().AddPolygon({{1, 1}, {31, 1}, {1, 21}}), 300, 0.01f},
      {"shape crossing the edge keeps only what lies inside", Path().AddRect({-10, -10, 15, 14}), 20, 0.01f},
      {"circle", Path().AddCircle({20, 20}, 9.3f), 3.14159265f * 9.3f * 9.3f, 4},
  };
  for (const Row& row : rows) {
    Canvas c(40, 40, nullptr);
    c.Fill(row.path, Rgba{1, 1, 1, 1});
    EXPECT_NEAR(AlphaSum(c), row.area, row.tolerance) << row.what;
  }
}

TEST(Painter, HalfCoveredPixelIsHalfOpaque) {
  Canvas c(4, 4, nullptr);
  c.Fill(Path().AddRect({0, 0, 1.5f, 4}), Rgba{1, 0, 0, 1});
  EXPECT_NEAR(c.PixelAt(0, 1).a, 1, 1e-4);
  EXPECT_NEAR(c.PixelAt(1, 1).a, 0.5f, 1e-4);
  EXPECT_EQ(c.PixelAt(2, 1).a, 0);
  EXPECT_NEAR(c.PixelAt(1, 1).r, 1, 1e-4);  // straight colour, not darkened by the coverage
}

TEST(Painter, FillRulesUniteOrCutHoles) {
  // Two rings wound the same way: union fills the inner one, even-odd cuts it out.
  const Path rings = Path().AddCircle({20, 20}, 15).AddCircle({20, 20}, 7);
  Canvas united(40, 40, nullptr), holed(40, 40, nullptr);
  united.Fill(rings, Rgba{1, 1, 1, 1}, art::FillRule::Union);
  holed.Fill(rings, Rgba{1, 1, 1, 1}, art::FillRule::EvenOdd);
  EXPECT_NEAR(united.PixelAt(20, 20).a, 1, 1e-3);
  EXPECT_NEAR(holed.PixelAt(20, 20).a, 0, 1e-3);
  EXPECT_NEAR(holed.PixelAt(20, 8).a, 1, 1e-3);
  // Overlapping shapes under union never go past full cover.
  Canvas overlap(20, 20, nullptr);
  overlap.Fill(Path().AddRect({0, 0, 12, 20}).AddRect({8, 0, 12, 20}), Rgba{1, 1, 1, 1});
  EXPECT_NEAR(AlphaSum(overlap), 400, 0.5f);
}

TEST(Painter, BlendsOverWhatIsThereAndKeepsToTheClip) {
  Canvas c(10, 10, nullptr);
  c.Fill(Path().AddRect({0, 0, 10, 10}), Rgba{0, 0, 1, 1});
  c.Fill(Path().AddRect({0, 0, 10, 10}), Rgba{1, 0, 0, 0.25f});
  const Rgba mixed = c.PixelAt(5, 5);
  EXPECT_NEAR(mixed.r, 0.25f, 1e-3);
  EXPECT_NEAR(mixed.b, 0.75f, 1e-3);
  EXPECT_NEAR(mixed.a, 1, 1e-3);

  c.ClipTo(Path().AddRect({0, 0, 5, 10}));
  c.Fill(Path().AddRect({0, 0, 10, 10}), Rgba{0, 1, 0, 1});
  c.ResetClip();
  EXPECT_NEAR(c.PixelAt(2, 5).g, 1, 1e-3);
  EXPECT_NEAR(c.PixelAt(7, 5).g, 0, 1e-3);
}

TEST(Painter, DesignUnitsFillTheCanvasAtEverySize) {
  for (int size : {7, 50, 333}) {
    Canvas c(size, size * 2, nullptr);
    c.UseDesignSize(100, 200);
    c.Fill(Path().AddRect({0, 0, 50, 200}), Rgba{1, 1, 1, 1});
    EXPECT_NEAR(AlphaSum(c), size * size, size * 0.01f + 0.01f) << size;
    const art::Image image = c.ToImage();
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(size * size * 2 * 4));
    EXPECT_EQ(image.rgba[3], 255);                       // left half opaque
    EXPECT_EQ(image.rgba[(size - 1) * 4 + 3], 0);        // right half clear
  }
}

TEST(Painter, WordsKeepToTheirBoxes) {
  art_test::BitGlyphs glyphs;
  struct Row {
    const char* what;
    std::string text;
    art::TextFit fit;
  } rows[] = {{"short word", "GIN", art::TextFit::Cap},
              {"long word squeezed then shrunk", "A MUCH TOO LONG WORD FOR IT", art::TextFit::Cap},
              {"ink fitting", "K", art::TextFit::Ink}};
  const art::Rect box{20, 30, 60, 20};
  for (const Row& row : rows) {
    Canvas c(100, 80, &glyphs);
    art::TextStyle style;
    style.fit = row.fit;
    art::DrawText(c, row.text, box, style);
    int left = 100, right = -1, top = 80, bottom = -1;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x)
        if (c.PixelAt(x, y).a > 0.5f) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << row.what << ": nothing drawn";
    EXPECT_GE(left, box.x - 1) << row.what;
    EXPECT_LE(right, box.Right() + 1) << row.what;
    EXPECT_GE(top, box.y - 1) << row.what;
    EXPECT_LE(bottom, box.Bottom() + 1) << row.what;
  }
}

}  // namespace
