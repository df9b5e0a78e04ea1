// Every picture of the game drawn by name: each one at several sizes, the cards a player must
// tell apart at a glance, transparency outside the shapes, and the symmetries the table relies
// on when it turns a picture over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/picture_names.h"
#include "art/pictures.h"
#include "fake_glyphs.h"

namespace {

using art::Image;

const art_test::BitGlyphs kGlyphs;

struct Px {
  int r, g, b, a;
};
Px At(const Image& image, int x, int y) {
  const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Screens, and the icon a launcher cuts to its own shape, are painted to their corners.
bool FillsItsCorners(const std::string& name, float width, float height) {
  return (width == 1080 && height == 2340) || name == art::kMaskableAppIcon;
}

Image Draw(const std::string& name, int w, int h) { return art::DrawPicture(name, w, h, &kGlyphs); }

TEST(Pictures, EveryNameDrawsAtEverySizeItIsAskedFor) {
  int count = 0;
  art::ForEachPicture([&](const std::string& name, float width, float height) {
    ++count;
    EXPECT_TRUE(art::KnowsPicture(name)) << name;
    // Tiny, half its design size, and stretched to another aspect: always the size asked for.
    const int sizes[][2] = {{3, 2},
                            {static_cast<int>(width / 2), static_cast<int>(height / 2)},
                            {static_cast<int>(width / 3), static_cast<int>(width / 5)}};
    for (const auto& size : sizes) {
      const Image image = Draw(name, size[0], size[1]);
      ASSERT_EQ(image.width, size[0]) << name;
      ASSERT_EQ(image.height, size[1]) << name;
      ASSERT_EQ(image.rgba.size(), static_cast<size_t>(size[0] * size[1] * 4)) << name;
      // Thin pictures may fade to a trace at 3 x 2 pixels, but never vanish.
      int shown = 0;
      for (size_t i = 3; i < image.rgba.size(); i += 4) shown += image.rgba[i] > 0;
      EXPECT_GT(shown, 0) << name << " at " << size[0] << "x" << size[1] << " shows nothing";
    }
  });
  EXPECT_EQ(count, 2 * 52 * static_cast<int>(std::size(art::kFaceStyles)) + 3 + art::kHammerFrames + static_cast<int>(std::size(art::kFixedPictures)));
}

TEST(Pictures, UnknownNamesAndEmptySizesDrawNothing) {
  EXPECT_FALSE(art::KnowsPicture("card/face/XS"));
  EXPECT_FALSE(art::KnowsPicture("card/face/AS-9"));
  EXPECT_FALSE(art::KnowsPicture("card/face/"));
  EXPECT_TRUE(Draw("no/such/picture", 40, 40).rgba.empty());
  EXPECT_TRUE(Draw(art::kCardBack, 0, 40).rgba.empty());
}

TEST(Pictures, TransparentOutsideTheShapeAndScreensOpaque) {
  art::ForEachPicture([&](const std::string& name, float width, float height) {
    const int w = static_cast<int>(width / 2), h = static_cast<int>(height / 2);
    const Image image = Draw(name, w, h);
    const int corners[][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const auto& p : corners) {
      const int alpha = At(image, p[0], p[1]).a;
      if (FillsItsCorners(name, width, height))
        EXPECT_EQ(alpha, 255) << name << " leaves its corner open";
      else
        EXPECT_LE(alpha, 3) << name << " paints its corner (" << p[0] << ", " << p[1] << ")";
    }
  });
}

// Pixels as a string of bytes, to tell pictures apart in a set.
std::string Bytes(const Image& image) { return std::string(image.rgba.begin(), image.rgba.end()); }

// What shows of a card in a fanned hand: its left 30%, top 40%.
std::string CornerStrip(const Image& face) {
  std::string strip;
  for (int y = 0; y < face.height * 2 / 5; ++y)
    for (int x = 0; x < face.width * 3 / 10; ++x)
      for (int i = 0; i < 4; ++i) strip.push_back(static_cast<char>(face.rgba[(static_cast<size_t>(y) * face.width + x) * 4 + i]));
  return strip;
}

TEST(Pictures, EveryFaceShowsItsOwnCornerInAFannedHand) {
  for (const art::FaceStyle& style : art::kFaceStyles) {
    std::set<std::string> corners, wholes;
    for (int color = 1; color <= 4; ++color)
      for (int value = 1; value <= 13; ++value) {
        const Image face = Draw(art::CardFace(value, color, style), 125, 171);
        corners.insert(CornerStrip(face));
        wholes.insert(Bytes(face));
      }
    EXPECT_EQ(corners.size(), 52u) << art::CardFace(1, 1, style);
    EXPECT_EQ(wholes.size(), 52u) << art::CardFace(1, 1, style);
  }
}

enum class Ink { Red, Dark, Green, Blue };
Ink InkOf(const Px& p) {
  if (p.r > 180 && p.g < 80 && p.b < 90) return Ink::Red;
  if (p.g > 100 && p.r < 60 && p.b < 100) return Ink::Green;
  if (p.b > 150 && p.r < 60 && p.g < 130) return Ink::Blue;
  return p.r + p.g + p.b < 120 ? Ink::Dark : static_cast<Ink>(-1);
}

TEST(Pictures, EachSuitIsInkedInItsDecksColour) {
  // The ink of the corner index: red on hearts and diamonds, near-black on spades and clubs; the
  // four-colour deck gives clubs green and diamonds blue.
  const Ink twoColours[] = {Ink::Dark, Ink::Red, Ink::Dark, Ink::Red};
  const Ink fourColours[] = {Ink::Dark, Ink::Red, Ink::Green, Ink::Blue};
  for (const art::FaceStyle& style : art::kFaceStyles)
    for (int color = 1; color <= 4; ++color)
      for (int value = 1; value <= 13; ++value) {
        const std::string name = art::CardFace(value, color, style);
        const Image face = Draw(name, 250, 342);
        const Ink expected = (style.fourColour ? fourColours : twoColours)[color - 1];
        int inks[4] = {};
        for (int y = 0; y < 120; ++y)
          for (int x = 0; x < 70; ++x) {
            const Px p = At(face, x, y);
            const int ink = static_cast<int>(InkOf(p));
            if (p.a >= 250 && ink >= 0 && ink < 4) ++inks[ink];
          }
        for (int ink = 0; ink < 4; ++ink) {
          if (ink == static_cast<int>(expected))
            EXPECT_GT(inks[ink], 300) << name;
          else
            EXPECT_EQ(inks[ink], 0) << name << " shows ink " << ink;
        }
      }
}

TEST(Pictures, NoPipStandsLevelWithACornerIndex) {
  // Beside each index (the rows it spans, from its column to the far edge) the card is blank on
  // every number card, so the pips never read as part of an index.
  struct Case {
    art::FaceStyle style;
    int indexRight, indexBottom;
  };
  const Case cases[] = {{{false, false}, 66, 92}, {{true, true}, 80, 112}};
  for (const Case& k : cases)
    for (int value = 2; value <= 10; ++value) {
      const std::string name = art::CardFace(value, 1, k.style);
      const Image face = Draw(name, 250, 342);
      int inked = 0;
      for (int y = 6; y < k.indexBottom; ++y)
        for (int x = k.indexRight; x < 242; ++x) {
          // Top rows beside the top index, and the bottom rows beside the turned one.
          inked += At(face, x, y).r < 200;
          inked += At(face, 249 - x, 341 - y).r < 200;
        }
      EXPECT_EQ(inked, 0) << name;
    }
}

// Mean difference per channel between a picture and itself turned by a half turn.
double HalfTurnDifference(const Image& image) {
  double sum = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Px a = At(image, x, y), b = At(image, image.width - 1 - x, image.height - 1 - y);
      sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    }
  return sum / (4.0 * image.width * image.height);
}

TEST(Pictures, PicturesThatTurnLookTheSameAfterAHalfTurn) {
  EXPECT_LT(HalfTurnDifference(Draw(art::kCardBack, 250, 342)), 2.0);
  EXPECT_LT(HalfTurnDifference(Draw(art::kBorderCenter, 120, 60)), 2.0);
  // A face is not: its pips stand upside down only in the lower half of the number cards, but
  // the index is mirrored, and a test that passed for a face would say nothing.
  EXPECT_GT(HalfTurnDifference(Draw(art::CardFace(7, 2), 250, 342)), 2.0);
}

TEST(Pictures, MirroredPairsAreMirrors) {
  const std::pair<const char*, const char*> pairs[] = {
      {art::kBorderLeft, art::kBorderRight},
      {art::kBannerLineLeft, art::kBannerLineRight},
      {art::kSheetWinLeft, art::kSheetWinRight},
      {art::kSheetLoseLeft, art::kSheetLoseRight}};
  for (const auto& [leftName, rightName] : pairs) {
    const Image left = Draw(leftName, 240, 40), right = Draw(rightName, 240, 40);
    int worst = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 240; ++x) worst = std::max(worst, std::abs(At(left, x, y).a - At(right, 239 - x, y).a));
    EXPECT_LE(worst, 2) << leftName;
  }
  // The border's arms are thick where they meet the centre piece: the left one at its right end.
  const Image left = Draw(art::kBorderLeft, 480, 40);
  int nearCentre = 0, farEnd = 0;
  for (int y = 0; y < 40; ++y) {
    nearCentre += At(left, 470, y).a > 128;
    farEnd += At(left, 20, y).a > 128;
  }
  EXPECT_GT(nearCentre, farEnd);
}

// Where a picture is lit by letters: its near-white pixels.
std::vector<bool> Letters(const Image& image) {
  std::vector<bool> lit;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Px p = At(image, x, y);
      lit.push_back(p.a > 200 && p.r > 215 && p.g > 215 && p.b > 170);
    }
  return lit;
}
int Count(const std::vector<bool>& lit) {
  return static_cast<int>(std::count(lit.begin(), lit.end(), true));
}

TEST(Pictures, ResultsSayInWordsWhatHappened) {
  // Each half and the drawn picture carry a word, set in the font: without one a ribbon is bare.
  const char* halves[] = {art::kSheetWinLeft,      art::kSheetWinRight,      art::kSheetLoseLeft,
                          art::kSheetLoseRight,    art::kSheetHandWinLeft,   art::kSheetHandWinRight,
                          art::kSheetHandLoseLeft, art::kSheetHandLoseRight};
  const auto apart = [](const Image& a, const Image& b) {
    const std::vector<bool> x = Letters(a), y = Letters(b);
    int n = 0;
    for (size_t i = 0; i < x.size(); ++i) n += x[i] != y[i];
    return n;
  };
  for (const char* name : halves)
    EXPECT_GT(apart(Draw(name, 420, 150), art::DrawPicture(name, 420, 150, nullptr)), 300)
        << name << " says nothing";
  const Image draw = Draw(art::kSheetDraw, 420, 420);
  EXPECT_GT(apart(draw, art::DrawPicture(art::kSheetDraw, 420, 420, nullptr)), 300);
  EXPECT_EQ(Count(Letters(art::DrawPicture(art::kSheetWinLeft, 420, 150, nullptr))), 0);
  // A win and a loss differ in their words, not only in colour; so do the hand and the game.
  const auto differ = [&](const char* a, const char* b) {
    return apart(Draw(a, 420, 150), Draw(b, 420, 150));
  };
  EXPECT_GT(differ(art::kSheetWinRight, art::kSheetLoseRight), 200);
  EXPECT_GT(differ(art::kSheetHandWinRight, art::kSheetHandLoseRight), 200);
  EXPECT_GT(differ(art::kSheetWinLeft, art::kSheetHandWinLeft), 200);
  EXPECT_EQ(differ(art::kSheetWinRight, art::kSheetHandWinRight), 0) << "both say WON";
  // The halves' words lean on the ends that meet, so side by side they read as one phrase.
  const std::vector<bool> left = Letters(Draw(art::kSheetHandLoseLeft, 420, 150));
  const std::vector<bool> right = Letters(Draw(art::kSheetHandLoseRight, 420, 150));
  int leftInner = 0, leftOuter = 0, rightInner = 0, rightOuter = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    const bool inner = i % 420 >= 210;
    (inner ? leftInner : leftOuter) += left[i];
    (inner ? rightOuter : rightInner) += right[i];
  }
  EXPECT_GT(leftInner, leftOuter);
  EXPECT_GT(rightInner, rightOuter);
}

TEST(Pictures, MeldMarkersDifferInShapeNotOnlyColour) {
  std::vector<std::vector<bool>> shapes;
  for (int i = 1; i <= 3; ++i) {
    const Image marker = Draw(art::CardFlag(i), 50, 50);
    std::vector<bool> shape;
    for (size_t p = 3; p < marker.rgba.size(); p += 4) shape.push_back(marker.rgba[p] > 128);
    shapes.push_back(shape);
  }
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      int differ = 0;
      for (size_t p = 0; p < shapes[a].size(); ++p) differ += shapes[a][p] != shapes[b][p];
      EXPECT_GT(differ, 150) << "markers " << a + 1 << " and " << b + 1 << " share an outline";
    }
}

TEST(Pictures, HammerFramesMoveAndTheStrikeFlashes) {
  std::set<std::string> frames;
  for (int i = 0; i < art::kHammerFrames; ++i) frames.insert(Bytes(Draw(art::HammerFrame(i), 130, 130)));
  EXPECT_EQ(frames.size(), static_cast<size_t>(art::kHammerFrames));
  // The burst is bright yellow-white light beside the block, only from the strike on.
  auto bright = [](const Image& frame) {
    int n = 0;
    for (int y = 80; y < 110; ++y)
      for (int x = 0; x < 40; ++x) {
        const Px p = At(frame, x, y);
        n += p.a > 100 && p.r > 220 && p.g > 180;
      }
    return n;
  };
  EXPECT_EQ(bright(Draw(art::HammerFrame(art::kHammerStrikeFrame - 1), 130, 130)), 0);
  EXPECT_GT(bright(Draw(art::HammerFrame(art::kHammerStrikeFrame), 130, 130)), 0);
}

}  // namespace
