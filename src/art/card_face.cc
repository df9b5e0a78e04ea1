// The faces: a cream card, the corner index (big enough to read in the strip a fanned hand
// shows), and the pips of the number cards and the ace. The court panel is in card_court.cc.
#include <string>

#include "art/drawings.h"
#include "art/text.h"

namespace art {

namespace {

constexpr float kW = kCardDesignW, kH = kCardDesignH;

// The corner index: the rank over its suit in the top-left, laid out to fit both strips that stay
// visible when cards overlap: the 0.8 world units at the left of a fanned hand, and the top
// 0.8 to 1.0 of a card in a showdown column.
constexpr Rect kRankBox{8, 9, 60, 54};
constexpr Vec2 kIndexPip{38, 83};
constexpr float kIndexPipSize = 32;

// Pip grid of the number cards: three columns and rows from top to bottom.
constexpr float kColL = 94, kColM = 125, kColR = 156;
constexpr float kRowTop = 82, kRowBottom = 260;
constexpr float kPipSize = 34;

void DrawIndex(Canvas& c, int value, Suit suit) {
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
  TextStyle style;
  style.fit = TextFit::Ink;
  style.fill = SuitInk(suit);
  style.squeeze = 0.62f;  // "10" has to share the width of one letter
  DrawText(c, kRanks[value - 1], kRankBox, style);
  c.Fill(SuitPath(suit, kIndexPip, kIndexPipSize), SuitInk(suit));
}

// A pip, upside down in the lower half as on printed cards.
void Pip(Canvas& c, Suit suit, float x, float y, float size) {
  c.Save();
  c.Translate(x, y);
  if (y > kH / 2 + 1) c.Rotate(180);
  c.Fill(SuitPath(suit, {0, 0}, size), SuitInk(suit));
  c.Restore();
}

void DrawPips(Canvas& c, int value, Suit suit) {
  const float mid = (kRowTop + kRowBottom) / 2;
  const float third = (kRowBottom - kRowTop) / 3;
  const float upper = (kRowTop + mid) / 2, lower = (mid + kRowBottom) / 2;
  auto pair = [&](float y) {
    Pip(c, suit, kColL, y, kPipSize);
    Pip(c, suit, kColR, y, kPipSize);
  };
  auto centre = [&](float y) { Pip(c, suit, kColM, y, kPipSize); };
  switch (value) {
    case 2: centre(kRowTop); centre(kRowBottom); break;
    case 3: centre(kRowTop); centre(mid); centre(kRowBottom); break;
    case 4: pair(kRowTop); pair(kRowBottom); break;
    case 5: pair(kRowTop); pair(kRowBottom); centre(mid); break;
    case 6: pair(kRowTop); pair(mid); pair(kRowBottom); break;
    case 7: pair(kRowTop); pair(mid); pair(kRowBottom); centre(upper); break;
    case 8: pair(kRowTop); pair(mid); pair(kRowBottom); centre(upper); centre(lower); break;
    case 9:
      pair(kRowTop); pair(kRowTop + third); pair(kRowBottom - third); pair(kRowBottom);
      centre(mid);
      break;
    case 10:
      pair(kRowTop); pair(kRowTop + third); pair(kRowBottom - third); pair(kRowBottom);
      centre((kRowTop + kRowTop + third) / 2);
      centre((kRowBottom + kRowBottom - third) / 2);
      break;
    default: break;
  }
}

void DrawAce(Canvas& c, Suit suit) {
  const Vec2 centre{kW / 2, kH / 2};
  if (suit == Suit::Spade) {
    // The ace of spades carries the deck's flourish: a fine double ring round its pip.
    c.Stroke(Path().AddCircle(centre, 74), 2.5f, Paint(WithAlpha(kBlackInk, 0.8f)));
    c.Stroke(Path().AddCircle(centre, 66), 1.2f, Paint(WithAlpha(kBlackInk, 0.6f)));
  }
  c.Fill(SuitPath(suit, centre, suit == Suit::Spade ? 104 : 120), SuitInk(suit));
}

}  // namespace

void DrawCardBlank(Canvas& c) {
  const Rect card{0.5f, 0.5f, kW - 1, kH - 1};
  c.Fill(Path().AddRoundRect(card, kCardRadius),
         Paint::Vertical(card, Hex(0xffffff), Hex(0xf4efe3)));
  const float rim = c.AtLeastPixels(2.2f, 1.0f);
  c.Fill(Path().AddRoundRect(card, kCardRadius).AddRoundRect(card.Inset(rim), kCardRadius - rim),
         Hex(0x8f8878), FillRule::EvenOdd);
}

void DrawCardFace(Canvas& c, int value, Suit suit) {
  c.UseDesignSize(kW, kH);
  PaintCardFace(c, value, suit);
}

void PaintCardFace(Canvas& c, int value, Suit suit) {
  DrawCardBlank(c);
  DrawIndex(c, value, suit);
  c.Save();
  c.Translate(kW, kH);
  c.Rotate(180);
  DrawIndex(c, value, suit);
  c.Restore();
  if (value == 1)
    DrawAce(c, suit);
  else if (value <= 10)
    DrawPips(c, value, suit);
  else
    DrawCourtPanel(c, value, suit);
}

}  // namespace art
