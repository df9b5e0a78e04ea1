// The end of a hand, read from the arrangement: the card a knocking seat throws away, the
// defender's cards that extend the knocker's melds, and each seat's deadwood left for the score
// sheet.
//
// Rules kept:
// - Everything is read from the arrangement myCard, whose last group is the deadwood group.
//   Only RemoveDeadwood changes a seat's state: it takes laid-off cards out of the defender's
//   deadwood group and recounts curDeadwook; the cards stay in its handCard.
// - A card that fits two melds is listed under both, and it is taken out of the defender's
//   deadwood once.
#include <bit>

#include "cards/player.h"

Card* Player::GetBiggestDeadwook() const {
  if (myCard.empty()) return nullptr;
  const int32_t bit = BiggestDeadwoodBit(cardmask::Of(myCard.back()));
  for (Card* card : myCard.back()) {
    if (cardmask::BitOf(*card) == bit) return card;
  }
  return nullptr;
}

int32_t Player::BiggestDeadwoodBit(CardMask last) {
  // Bits ascend by rank, then suit: the highest is the highest rank, the higher suit on a tie.
  return last == 0 ? -1 : 63 - std::countl_zero(last);
}

std::vector<Card*> Player::GetDeadwoodCard() const {
  if (myCard.empty() || IsMeld(myCard.back())) return {};
  return myCard.back();
}

std::vector<std::vector<Card*>> Player::CheckLayOff(const std::vector<Card*>& deadwoodList) const {
  // The first candidate of that suit and rank, or nullptr.
  const auto find = [&deadwoodList](Card::CardType color, int32_t value) -> Card* {
    for (Card* card : deadwoodList) {
      if (card->color == color && card->value == value) return card;
    }
    return nullptr;
  };
  std::vector<std::vector<Card*>> lists;
  for (const std::vector<Card*>& group : myCard) {
    std::vector<Card*> entry;
    if (IsSuit(group)) {
      for (Card* card : deadwoodList) {
        if (card->value == group.front()->value) entry.push_back(card);
      }
    } else if (IsRank(group)) {
      // Below the run first, going down, then above it, going up.
      for (int32_t r = group.front()->value - 1; Card* card = find(group.front()->color, r); --r) {
        entry.push_back(card);
      }
      for (int32_t r = group.back()->value + 1; Card* card = find(group.back()->color, r); ++r) {
        entry.push_back(card);
      }
    } else {
      continue;
    }
    lists.push_back(std::move(entry));
  }
  return lists;
}

void Player::RemoveDeadwood(const std::vector<std::vector<Card*>>& deadwoods) {
  // A deadwood group that is itself a meld offered nothing to lay off.
  if (myCard.empty() || IsMeld(myCard.back())) return;
  std::vector<Card*>& deadwood = myCard.back();
  for (const std::vector<Card*>& entry : deadwoods) RemoveList(deadwood, entry);
  curDeadwook = GetDeadwookPoint(deadwood);
}

std::vector<Card*> Player::EndHandCard() const { return GetDeadwoodCard(); }
