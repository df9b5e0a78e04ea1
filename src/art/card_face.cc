// The faces: a cream card, the corner index (big enough to read in the strip a fanned hand
// shows), and the pips of the number cards and the ace. The court figures are in card_court.cc.
#include <string>

#include "art/drawings.h"
#include "art/text.h"

namespace art {

namespace {

constexpr float kW = kCardDesignW, kH = kCardDesignH;

// The corner index: the rank over its suit in the top-left, laid out to fit both strips that stay
// visible when cards overlap: the 0.8 world units at the left of a fanned hand, and the top
// 0.8 to 1.0 of a card in a showdown column. The large index fills more of those strips.
struct IndexLayout {
  Rect rank;
  Vec2 pip;
  float pipSize;
  // The lowest point the index reaches: no pip of the field is drawn level with it.
  float bottom;
};
constexpr IndexLayout kIndex{{7, 8, 56, 50}, {35, 75}, 28, 92};
constexpr IndexLayout kLargeIndex{{4, 4, 72, 66}, {40, 93}, 34, 112};

// The pip field lies between the two indices: three columns, and rows from just below the top
// index to just above the bottom one, so the standard patterns keep their proportions.
struct PipField {
  float left, middle, right;
  float top, bottom;
  float pipSize;
};
constexpr PipField FieldFor(const IndexLayout& index, float pipSize) {
  const float top = index.bottom + pipSize / 2 + 4;
  return {125 - 39, 125, 125 + 39, top, kH - top, pipSize};
}

constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void DrawIndex(Canvas& c, int value, Suit suit, const IndexLayout& index, bool fourColour) {
  TextStyle style;
  style.fit = TextFit::Ink;
  style.fill = SuitInk(suit, fourColour);
  style.squeeze = 0.62f;  // "10" has to share the width of one letter
  DrawText(c, kRanks[value - 1], index.rank, style);
  c.Fill(SuitPath(suit, index.pip, index.pipSize), SuitInk(suit, fourColour));
}

// A pip, upside down in the lower half as on printed cards.
void Pip(Canvas& c, Suit suit, Vec2 at, float size, bool fourColour) {
  c.Save();
  c.Translate(at.x, at.y);
  if (at.y > kH / 2 + 1) c.Rotate(180);
  c.Fill(SuitPath(suit, {0, 0}, size), SuitInk(suit, fourColour));
  c.Restore();
}

void DrawPips(Canvas& c, int value, Suit suit, const PipField& f, bool fourColour) {
  const float mid = (f.top + f.bottom) / 2;
  const float third = (f.bottom - f.top) / 3;
  const float upper = (f.top + mid) / 2, lower = (mid + f.bottom) / 2;
  auto pip = [&](float x, float y) { Pip(c, suit, {x, y}, f.pipSize, fourColour); };
  auto pair = [&](float y) {
    pip(f.left, y);
    pip(f.right, y);
  };
  auto centre = [&](float y) { pip(f.middle, y); };
  switch (value) {
    case 2: centre(f.top); centre(f.bottom); break;
    case 3: centre(f.top); centre(mid); centre(f.bottom); break;
    case 4: pair(f.top); pair(f.bottom); break;
    case 5: pair(f.top); pair(f.bottom); centre(mid); break;
    case 6: pair(f.top); pair(mid); pair(f.bottom); break;
    case 7: pair(f.top); pair(mid); pair(f.bottom); centre(upper); break;
    case 8: pair(f.top); pair(mid); pair(f.bottom); centre(upper); centre(lower); break;
    case 9:
      pair(f.top); pair(f.top + third); pair(f.bottom - third); pair(f.bottom);
      centre(mid);
      break;
    case 10:
      pair(f.top); pair(f.top + third); pair(f.bottom - third); pair(f.bottom);
      centre(f.top + third / 2);
      centre(f.bottom - third / 2);
      break;
    default: break;
  }
}

void DrawAce(Canvas& c, Suit suit, bool fourColour) {
  const Vec2 centre{kW / 2, kH / 2};
  const Rgba ink = SuitInk(suit, fourColour);
  if (suit == Suit::Spade) {
    // The ace of spades carries the deck's flourish: a fine double ring round its pip.
    c.Stroke(Path().AddCircle(centre, 70), 2.5f, Paint(WithAlpha(ink, 0.8f)));
    c.Stroke(Path().AddCircle(centre, 62), 1.2f, Paint(WithAlpha(ink, 0.6f)));
  }
  c.Fill(SuitPath(suit, centre, suit == Suit::Spade ? 96 : 110), ink);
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

void DrawCardThumb(Canvas& c, int value, Suit suit, FaceStyle style) {
  c.UseDesignSize(kW, kH);
  DrawCardBlank(c);
  // Large indices reach further still: the whole shown part is the index.
  const float grow = style.largeIndex ? 1.12f : 1.0f;
  DrawIndex(c, value, suit, {{10, 10, 140 * grow, 150 * grow}, {80 * grow, 250 * grow}, 110 * grow, 0},
            style.fourColour);
}

void DrawCardFace(Canvas& c, int value, Suit suit, FaceStyle style) {
  c.UseDesignSize(kW, kH);
  PaintCardFace(c, value, suit, style);
}

void PaintCardFace(Canvas& c, int value, Suit suit, FaceStyle style) {
  const IndexLayout& index = style.largeIndex ? kLargeIndex : kIndex;
  DrawCardBlank(c);
  DrawIndex(c, value, suit, index, style.fourColour);
  c.Save();
  c.Translate(kW, kH);
  c.Rotate(180);
  DrawIndex(c, value, suit, index, style.fourColour);
  c.Restore();
  if (value == 1)
    DrawAce(c, suit, style.fourColour);
  else if (value <= 10)
    DrawPips(c, value, suit, FieldFor(index, style.largeIndex ? 24 : 30), style.fourColour);
  else
    DrawCourtPanel(c, value, suit, style);
}

}  // namespace art
