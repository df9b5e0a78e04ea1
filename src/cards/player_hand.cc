// The seat's cards coming in and going out. Only the hand itself changes here; the table lays
// the cards out after each change.
#include <algorithm>

#include "cards/player.h"

void Player::Reset() {
  handCard.clear();
  stackList.clear();
  curDeadwook = 0;
  outCount = 0;
}

void Player::GetHandCard(Card* card) { handCard.push_back(card); }

void Player::Discard(Card* card) {
  const auto held = std::find(handCard.begin(), handCard.end(), card);
  if (held != handCard.end()) handCard.erase(held);
  GetBestCardSorting(handCard);
  outCount += 1;
}
