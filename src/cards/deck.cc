/*
 * Lays out and looks up cards by one formula, suit * 13 + rank - 1: the ace of hearts is 13.
 */
#include "cards/deck.h"

Deck::Deck() {
  for (int32_t i = 0; i < kSize; ++i) {
    cards_[i].color = static_cast<Card::CardType>(Card::Spade + i / 13);
    cards_[i].value = 1 + i % 13;
  }
}

Card* Deck::Find(Card::CardType color, int32_t value) {
  if (color < Card::Spade || color > Card::Diamond || value < 1 || value > 13) return nullptr;
  return &cards_[(color - Card::Spade) * 13 + value - 1];
}
