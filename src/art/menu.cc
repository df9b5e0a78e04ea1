// The start menu's background and title, and the interstitial panel the game shows between
// hands in place of a bought advert.
#include <algorithm>

#include "art/drawings.h"
#include "art/finish.h"

namespace art {

namespace {

// A fan of cards in the card's design units, turned about a point below their centre.
struct FanCard {
  int value;
  Suit suit;
  float degrees;
};

void Fan(Canvas& c, Vec2 pivot, float scale, const FanCard* cards, int count) {
  for (int i = 0; i < count; ++i) {
    c.Save();
    c.Translate(pivot.x, pivot.y);
    c.Rotate(cards[i].degrees);
    c.Scale(scale, scale);
    c.Translate(-kCardDesignW / 2, -kCardDesignH * 1.05f);
    c.Shadow(Path().AddRoundRect({0, 0, kCardDesignW, kCardDesignH}, kCardRadius), {4, 6}, 10,
             Rgba{0, 0, 0, 0.45f});
    PaintCardFace(c, cards[i].value, cards[i].suit);
    c.Restore();
  }
}

constexpr FanCard kLogoFan[] = {{1, Suit::Spade, -36}, {13, Suit::Heart, -12},
                                {12, Suit::Club, 12}, {11, Suit::Diamond, 36}};

void GoldTitle(Canvas& c, const char* text, Rect box) {
  TextStyle style;
  style.fill = Paint::Linear({0, box.y}, {0, box.Bottom()}, {{0, kGoldLight}, {0.5f, Hex(0xf2bd3e)}, {1, Hex(0xb87818)}});
  style.outline = box.h * 0.07f;
  style.outlineColor = Hex(0x3a2206);
  style.shadowColor = Rgba{0, 0, 0, 0.55f};
  style.shadowOffset = {0, box.h * 0.06f};
  style.shadowBlur = box.h * 0.08f;
  DrawText(c, text, box, style);
}

// The icon's baize and its three cards, big enough that their white shapes and red and black
// signs still read at 16 pixels, where the letters no longer do.
Paint IconBaize() {
  return Paint::Radial({256, 200}, 360, {{0, Hex(0x3a9a5c)}, {0.6f, Hex(0x17603a)}, {1, Hex(0x07301b)}});
}
constexpr FanCard kIconFan[] = {{1, Suit::Spade, -22}, {13, Suit::Heart, 0}, {1, Suit::Diamond, 22}};

}  // namespace

void DrawMenuBackground(Canvas& c) {
  const float h = UseDesignWidth(c, 1080);
  c.Fill(Path().AddRect({0, 0, 1080, h}),
         Paint::Radial({540, -h * 0.1f}, std::max(1080.0f, h) * 1.1f,
                       {{0, Hex(0x3a9a5c)}, {0.5f, Hex(0x17603a)}, {1, Hex(0x07301b)}}));
  // Large faint suit signs drifting across the green.
  const struct {
    Suit suit;
    float x, y, size;
  } signs[] = {{Suit::Spade, 170, 0.18f, 300}, {Suit::Heart, 900, 0.33f, 360},
               {Suit::Club, 220, 0.62f, 380}, {Suit::Diamond, 860, 0.82f, 320}};
  for (const auto& s : signs)
    c.Fill(SuitPath(s.suit, {s.x, s.y * h}, s.size), Paint(Rgba{1, 1, 1, 0.06f}));
  c.AddGrain(0.04f);
}

void DrawLogo(Canvas& c) {
  c.UseDesignSize(900, 600);
  Fan(c, {450, 400}, 0.9f, kLogoFan, 4);
  const Rect plate{70, 360, 760, 190};
  c.Shadow(Path().AddRoundRect(plate, 95), {0, 6}, 14, Rgba{0, 0, 0, 0.45f});
  c.Fill(Path().AddRoundRect(plate, 95), Paint::Vertical(plate, Hex(0x1c5a35), Hex(0x0b2e1a)));
  c.Stroke(Path().AddRoundRect(plate.Inset(8), 87), 3, Paint(Hex(0xe0b04a)));
  GoldTitle(c, "Gin Rummy", {120, 400, 660, 110});
}

void DrawAppIcon(Canvas& c) {
  c.UseDesignSize(512, 512);
  const Rect tile{16, 16, 480, 480};
  c.Fill(Path().AddRoundRect(tile, 96), IconBaize());
  c.Stroke(Path().AddRoundRect(tile.Inset(10), 86), c.AtLeastPixels(8, 1), Paint(Hex(0xe0b04a)));
  Fan(c, {256, 412}, 0.9f, kIconFan, 3);
}

void DrawMaskableAppIcon(Canvas& c) {
  c.UseDesignSize(512, 512);
  // A launcher cuts its own shape out of the square, down to the circle of 80% across about the
  // middle: the baize fills every corner and the cards keep inside that circle.
  c.Fill(Path().AddRect({0, 0, 512, 512}), IconBaize());
  Fan(c, {256, 372}, 0.68f, kIconFan, 3);
}

// The light falls on the middle of the screen, whatever its shape, where the advert's cards and
// words stand.
void DrawInterstitial(Canvas& c) {
  const float h = UseDesignWidth(c, 1080);
  c.Fill(Path().AddRect({0, 0, 1080, h}),
         Paint::Radial({540, h * 0.45f}, std::max(1080.0f, h) * 0.8f,
                       {{0, Hex(0x2b7a4a)}, {1, Hex(0x082e19)}}));
  c.AddGrain(0.04f);
}

// Turned up to 24 degrees either side about a point below their feet, the cards at 1.45 times
// their size reach 549 units above it, 51 below and 377 to each side: with their shadows, the
// picture holds them whole.
void DrawInterstitialFan(Canvas& c) {
  c.UseDesignSize(800, 640);
  const FanCard fan[] = {{10, Suit::Heart, -24}, {11, Suit::Spade, -8}, {12, Suit::Diamond, 8},
                         {13, Suit::Club, 24}};
  Fan(c, {400, 569}, 1.45f, fan, 4);
}

void DrawInterstitialWords(Canvas& c) {
  c.UseDesignSize(960, 200);
  GoldTitle(c, "Thanks for playing!", {30, 12, 900, 86});
  TextStyle line;
  line.bold = false;
  line.fill = kCream;
  DrawText(c, "The next hand is about to be dealt", {80, 142, 800, 40}, line);
}

}  // namespace art
