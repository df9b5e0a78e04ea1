// The renderer draws what the draw list says: sprites by their projected corners, tinted, blended
// and turned; labels as text placed by their alignment; canvas items inside their clip rectangles;
// and something visible for a picture no source has.
#include <gtest/gtest.h>

#include <functional>

#include "engine/canvas.h"
#include "engine/sprite.h"
#include "sdl_test_util.h"

namespace {

using sdltest::DrawnWorld;
using sdltest::Near;

constexpr int kWidth = 300, kHeight = 600;
constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : drawn(kWidth, kHeight) {
    drawn.Pictures().colours = {{"red", kRed}, {"white", kWhite}, {"blue", kBlue}};
  }

  engine::Sprite* AddSprite(const std::string& picture, engine::Vec2 size = {2, 2}) {
    auto* sprite = drawn.World().Root().AddChild<engine::Sprite>(picture);
    sprite->SetPicture(picture);
    sprite->SetSize(size);
    return sprite;
  }

  SDL_Color Centre() const { return drawn.Pixel(kWidth / 2, kHeight / 2); }

  DrawnWorld drawn;
};

struct CentreCase {
  const char* name;
  std::function<void(engine::Sprite&)> setup;
  SDL_Color expected;
};

TEST_F(RenderTest, WhatASpriteShowsAtTheCentre) {
  const CentreCase cases[] = {
      {"upright picture", [](engine::Sprite&) {}, kRed},
      {"turned in the plane", [](engine::Sprite& s) { s.SetLocalEuler({0, 0, 45}); }, kRed},
      {"turned away (its back to the camera)",
       [](engine::Sprite& s) { s.SetLocalEuler({0, 180, 0}); }, kBlack},
      {"tint multiplies the picture",
       [](engine::Sprite& s) {
         s.SetPicture("white");
         s.SetColor({0, 1, 0, 1});
       },
       {0, 255, 0, 255}},
      {"half opacity blends with what is below",
       [](engine::Sprite& s) { s.SetAlpha(0.5f); }, {128, 0, 0, 255}},
  };
  for (const CentreCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Sprite* sprite = AddSprite("red");
    c.setup(*sprite);
    drawn.Frame();
    EXPECT_TRUE(Near(Centre(), c.expected)) << "got " << sdltest::Describe(Centre());
    sprite->Destroy();
  }
}

TEST_F(RenderTest, HigherDrawingOrderIsOnTop) {
  AddSprite("blue")->SetOrder(5);
  AddSprite("red")->SetOrder(1);  // later in the tree, lower in order
  drawn.Frame();
  EXPECT_TRUE(Near(Centre(), kBlue)) << sdltest::Describe(Centre());
}

// A card turned about y narrows in perspective; its picture must follow the perspective, so the
// middle of the picture lands where the camera projects the card's centre, not halfway between
// the projected edges (where two plain triangles would put it).
TEST_F(RenderTest, PerspectiveNarrowedPictureFollowsThePerspective) {
  // The picture: a red left half and a blue right half.
  struct Halves : engine::sdl::PictureSource {
    engine::sdl::SurfacePtr Render(const std::string&, int w, int h) override {
      engine::sdl::SurfacePtr s = engine::sdl::NewRgbaSurface(w, h);
      SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
      SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
      SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
      return s;
    }
  } halves;
  drawn.Renderer().SetPictureSource(&halves);
  engine::Sprite* card = AddSprite("halves", {6, 6});
  card->SetLocalEuler({0, 70, 0});
  drawn.Frame();
  const engine::DrawQuad* quad = drawn.World().LastDrawList().FindSprite(card);
  ASSERT_NE(quad, nullptr);

  float projectedCentre = drawn.World().GetCamera().WorldToScreenPoint({0, 0, 0}).x;
  float edgesMidway = (quad->corners[0].x + quad->corners[1].x) / 2;
  ASSERT_GT(std::abs(projectedCentre - edgesMidway), 4) << "the case must tell the two apart";

  // Walk the middle row from left to right: where red turns to blue is the picture's middle.
  const int row = kHeight / 2;
  int boundary = -1;
  for (int x = 1; x < kWidth; ++x) {
    if (Near(drawn.Pixel(x - 1, row), kRed, 60) && Near(drawn.Pixel(x, row), kBlue, 60)) {
      boundary = x;
      break;
    }
  }
  ASSERT_GE(boundary, 0) << "no red-to-blue edge on the middle row";
  EXPECT_NEAR(boundary, projectedCentre, 2.0);
}

TEST_F(RenderTest, PictureNoSourceHasIsStillVisibleAndLoggedOnce) {
  AddSprite("nowhere");
  drawn.Frame();
  drawn.Frame();
  EXPECT_FALSE(Near(Centre(), kBlack, 20)) << "a missing picture should show as a placeholder";
  int lines = 0;
  for (const std::string& line : drawn.Host().LogLines())
    if (line.find("nowhere") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(RenderTest, PictureIsMadeAtLeastAsBigAsShownAndKeptWhileACardTurns) {
  engine::Sprite* card = AddSprite("red", {2.5f, 3.42f});
  drawn.Frame();
  const engine::DrawQuad* quad = drawn.World().LastDrawList().FindSprite(card);
  ASSERT_NE(quad, nullptr);
  float shownHeight = quad->corners[3].y - quad->corners[0].y;
  ASSERT_EQ(drawn.Pictures().requests.size(), 1u);
  int madeHeight = std::get<2>(drawn.Pictures().requests[0]);
  EXPECT_GE(madeHeight, shownHeight);
  EXPECT_LT(madeHeight, shownHeight * 1.5f);

  // A turn about y narrows the card frame by frame; its near edge grows a little in perspective,
  // which may take it one size step up, but the narrowing itself must not ask for new pictures.
  for (float angle = 0; angle < 80; angle += 10) {
    card->SetLocalEuler({0, angle, 0});
    drawn.Frame();
  }
  EXPECT_LE(drawn.Pictures().requests.size(), 2u) << "the turn asked for a picture per frame";
}

// ---- canvas

class CanvasRenderTest : public RenderTest {
 protected:
  // Ink: pixels of a label (white on black) found in the middle band of the screen.
  std::vector<int> InkColumns() const {
    std::vector<int> columns;
    for (int y = kHeight / 2 - 40; y < kHeight / 2 + 40; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (drawn.Pixel(x, y).r > 128) columns.push_back(x);
    return columns;
  }
};

TEST_F(CanvasRenderTest, LabelInkSitsWhereItsAlignmentSays) {
  struct Case {
    engine::TextAlign align;
    int fromX, toX;  // where the ink's mean column must lie
  };
  // The label spans the middle 900 canvas units (250 of 300 pixels, from x = 25 to 275).
  const Case cases[] = {
      {engine::TextAlign::Left, 25, 90}, {engine::TextAlign::Center, 120, 180},
      {engine::TextAlign::Right, 210, 275}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    auto* label = drawn.World().Canvas().AddChild<engine::Label>("Label");
    label->SetSize({900, 200});
    label->SetText("Gin");
    label->SetFontSize(120);
    label->SetAlign(c.align);
    drawn.Frame();
    std::vector<int> ink = InkColumns();
    ASSERT_GT(ink.size(), 100u) << "the label drew nothing";
    long sum = 0;
    for (int x : ink) sum += x;
    int mean = static_cast<int>(sum / static_cast<long>(ink.size()));
    EXPECT_GE(mean, c.fromX);
    EXPECT_LE(mean, c.toX);
    label->Destroy();
    drawn.Frame();
  }
}

TEST_F(CanvasRenderTest, ScrollContentIsClippedToItsViewport) {
  auto* scroll = drawn.World().Canvas().AddChild<engine::ScrollView>("Scroll");
  scroll->SetSize({400, 400});  // 111 pixels square at the centre
  auto* content = scroll->Content().AddChild<engine::Image>("Panel");
  content->SetSize({1080, 1080});  // far larger than the viewport
  content->SetColor({0, 1, 0, 1});
  drawn.Frame();
  const int cx = kWidth / 2, cy = kHeight / 2;
  EXPECT_TRUE(Near(drawn.Pixel(cx, cy), {0, 255, 0, 255})) << sdltest::Describe(drawn.Pixel(cx, cy));
  EXPECT_TRUE(Near(drawn.Pixel(cx + 80, cy), kBlack)) << "drawn outside the viewport";
  EXPECT_TRUE(Near(drawn.Pixel(cx, cy + 80), kBlack)) << "drawn outside the viewport";
}

// A frame opening vertically is shown at a new height every frame: it is stretched from the
// picture already made, and made anew only once it has come to rest.
TEST_F(CanvasRenderTest, PictureGrowingFrameByFrameIsMadeOnceAndAgainAtRest) {
  auto* frame = drawn.World().Canvas().AddChild<engine::Image>("Badge frame");
  frame->SetPicture("red");
  auto sizes = [&] {
    std::vector<std::pair<int, int>> made;
    for (const auto& [name, w, h] : drawn.Pictures().requests) made.emplace_back(w, h);
    return made;
  };
  for (int height = 20; height <= 800; height += 20) {
    frame->SetSize({900, static_cast<float>(height)});
    drawn.Frame();
  }
  ASSERT_EQ(sizes().size(), 1u) << "the opening asked for a picture per height";
  EXPECT_TRUE(Near(Centre(), kRed)) << "the stretched picture does not cover the frame";
  EXPECT_TRUE(Near(drawn.Pixel(kWidth / 2, kHeight / 2 - 100), kRed));

  drawn.Frame();  // at rest
  drawn.Frame();
  ASSERT_EQ(sizes().size(), 2u);
  EXPECT_GE(sizes().back().second, 800 * kWidth / 1080) << "at rest it is made at its full size";
}

TEST_F(CanvasRenderTest, PlainImageIsARectangleOfItsColourOverTheWorld) {
  AddSprite("red");
  auto* panel = drawn.World().Canvas().AddChild<engine::Image>("Panel");
  panel->SetSize({200, 200});
  panel->SetColor({1, 1, 1, 0.5f});
  drawn.Frame();
  EXPECT_TRUE(Near(Centre(), {255, 128, 128, 255})) << sdltest::Describe(Centre());
}

}  // namespace
