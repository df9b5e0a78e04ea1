// Intent: the four suit signs as shapes, so every picture that shows a suit (pips, corner
// indices, court panels, the logo) draws the very same spade, heart, club and diamond.
//
// Rules kept: each sign is one path centred on its point, `size` high, about as wide (the
// diamond a little narrower), filled under the Union rule. Hearts and diamonds are red, spades
// and clubs near-black, the same two inks on every card.
#pragma once

#include "art/paint.h"
#include "art/path.h"

namespace art {

// Numbered as the cards number their suits.
enum class Suit { Spade = 1, Heart = 2, Club = 3, Diamond = 4 };

inline bool IsRed(Suit s) { return s == Suit::Heart || s == Suit::Diamond; }

inline constexpr Rgba kRedInk = Hex(0xd11f2f);
inline constexpr Rgba kBlackInk = Hex(0x15161c);
inline Rgba SuitInk(Suit s) { return IsRed(s) ? kRedInk : kBlackInk; }

Path SuitPath(Suit suit, Vec2 center, float size);

}  // namespace art
