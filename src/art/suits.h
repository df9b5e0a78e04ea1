// Intent: the four suit signs as shapes, so every picture that shows a suit (pips, corner
// indices, court panels, the logo) draws the very same spade, heart, club and diamond.
//
// Rules kept: each sign is one path centred on its point, `size` high, about as wide (the
// diamond a little narrower), filled under the Union rule. Hearts and diamonds are red, spades
// and clubs near-black, the same two inks on every card; the four-colour deck gives clubs green
// and diamonds blue, so no two suits share an ink.
#pragma once

#include "art/paint.h"
#include "art/path.h"

namespace art {

// Numbered as the cards number their suits.
enum class Suit { Spade = 1, Heart = 2, Club = 3, Diamond = 4 };

inline bool IsRed(Suit s) { return s == Suit::Heart || s == Suit::Diamond; }

inline constexpr Rgba kRedInk = Hex(0xd11f2f);
inline constexpr Rgba kBlackInk = Hex(0x15161c);
inline constexpr Rgba kClubGreenInk = Hex(0x138a3a);
inline constexpr Rgba kDiamondBlueInk = Hex(0x1b5fc4);
inline Rgba SuitInk(Suit s, bool fourColour = false) {
  if (fourColour && s == Suit::Club) return kClubGreenInk;
  if (fourColour && s == Suit::Diamond) return kDiamondBlueInk;
  return IsRed(s) ? kRedInk : kBlackInk;
}

Path SuitPath(Suit suit, Vec2 center, float size);

}  // namespace art
