// Intent: own the 52 card objects of one game in a fixed order, so that code without a screen
// (tests, the command line, a headless table) has real cards to point at.
//
// Rules kept: each (suit, rank) pair exists once and keeps its pair for the deck's life; the order
// is spades ace to king, then hearts, clubs and diamonds. A Deck is neither copied nor moved, so a
// pointer to one of its cards stays valid as long as the deck lives.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"

class Deck {
 public:
  static constexpr int32_t kSize = 52;

  Deck();
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  // The card of that suit (Spade..Diamond) and rank (1..13); nullptr for anything else.
  Card* Find(Card::CardType color, int32_t value);

  std::array<Card, kSize>& Cards() { return cards_; }

 private:
  std::array<Card, kSize> cards_;
};
