// Intent: give the rules what they see of a card: its suit, its rank, its deadwood value and the
// one key by which every hand of the game is sorted.
//
// Rules kept here:
// - The deck has 52 cards, each (suit, rank) pair once. Cards are compared by identity: the objects
//   are made once and passed around by pointer, so a Card can be neither copied nor moved.
// - Ranks run 1..13 with the ace low only: below the 2, never above the king.
// - GetScore() = color + 4 * value orders by rank, then Spade, Heart, Club, Diamond; no two cards
//   share a key (5 for the ace of spades up to 56 for the king of diamonds).
// - GetDeadwook() is min(value, 10): every sum of deadwood points in the game uses it.
// This header includes nothing of the engine or the screen; the card's picture and motions are
// attached to the same object by the presentation.
#pragma once

#include <cstdint>

class Card {
 public:
  enum CardType : int32_t { invalid = 0, Spade = 1, Heart = 2, Club = 3, Diamond = 4 };

  // World units of the table, shared by every hand layout.
  static constexpr float CardWidth = 2.5f;
  static constexpr float CardHeight = 3.42f;

  Card() = default;
  constexpr Card(CardType color, int32_t value) : color(color), value(value) {}
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  constexpr int32_t GetScore() const { return color + 4 * value; }
  constexpr int32_t GetDeadwook() const { return value < 10 ? value : 10; }

  CardType color = invalid;
  int32_t value = 0;
  // Taken from the discard pile in this turn: may not be discarded before the turn ends.
  bool isJustGet = false;
  // The meld marker the card shows, 0 (none) to 3.
  int32_t curFlag = 0;
};
