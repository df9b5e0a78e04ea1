// The computer's decisions: which card to take, which to discard, and when to end the hand.
// Each reads the arrangement of the last evaluation and works on the deadwood group as a mask,
// which stands for the sorted copy the rule describes.
#include <algorithm>
#include <string>

#include "cards/player.h"
#include "engine/log.h"

using cardmask::Bit;
using cardmask::BitOf;
using cardmask::Has;
using cardmask::MaxCardScore;

float Player::GetMaxCardScore(const std::vector<std::vector<Card*>>& list) {
  return list.empty() ? 0.0f : MaxCardScore(cardmask::Of(list.back()));
}

// The deadwood group is always the last group of myCard, so `group` is myCard's last group.
bool Player::TakesIntoDeadwood(const std::vector<Card*>& group, const Card* card) const {
  const CardMask deadwood = cardmask::Of(group);
  const int32_t points = cardmask::Points(deadwood);
  const float base = MaxCardScore(deadwood, points);
  const int32_t k = BitOf(*card);
  // A card that completes a set or a run of three with the deadwood is always taken.
  if (cardmask::Count(deadwood & cardmask::RankOf(k)) >= 2) return true;
  const bool below1 = Has(deadwood, k - 4), below2 = Has(deadwood, k - 8);
  const bool above1 = Has(deadwood, k + 4), above2 = Has(deadwood, k + 8);
  if ((above1 && above2) || (below1 && (below2 || above1))) return true;
  // Otherwise only a swap for some deadwood card that gains more than the level asks.
  for (const Card* d : group) {
    const CardMask swapped = (deadwood & ~Bit(BitOf(*d))) | Bit(k);
    const int32_t swappedPoints = points - d->GetDeadwook() + card->GetDeadwook();
    if (MaxCardScore(swapped, swappedPoints) - base > AIScore) return true;
  }
  return false;
}

bool Player::NeedPass(const Card* card) const {
  for (const std::vector<Card*>& group : myCard) {
    if (IsSuit(group)) {
      if (card->value == group.front()->value) return false;
    } else if (IsRank(group)) {
      if (card->color == group.front()->color &&
          (card->value == group.front()->value - 1 || card->value == group.back()->value + 1)) {
        return false;
      }
    } else if (TakesIntoDeadwood(group, card)) {
      return false;
    }
  }
  return true;
}

Card* Player::GetOutCard() const {
  if (!myCard.empty()) {
    const std::vector<Card*>& deadwood = myCard.back();
    if (IsMeld(deadwood)) {
      engine::Log("All Suit or Rank! myCard count:" + std::to_string(myCard.size()) +
                  "last count = " + std::to_string(deadwood.size()) +
                  "curDeadwook = " + std::to_string(curDeadwook));
      return handCard.empty() ? nullptr : handCard.front();
    }
    // The card whose removal leaves the best prospect; on a tie the later one.
    const CardMask group = cardmask::Of(deadwood);
    const int32_t points = cardmask::Points(group);
    float best = -100.0f;
    Card* choice = nullptr;
    for (Card* d : deadwood) {
      if (d->isJustGet) continue;
      const float score = MaxCardScore(group & ~Bit(BitOf(*d)), points - d->GetDeadwook());
      if (score >= best) {
        choice = d;
        best = score;
      }
    }
    if (choice != nullptr) return choice;
  }
  // Every deadwood card is the one just taken.
  for (auto it = handCard.rbegin(); it != handCard.rend(); ++it) {
    if (!(*it)->isJustGet) return *it;
  }
  engine::Log("out card == null , count =" + std::to_string(handCard.size()));
  return handCard.empty() ? nullptr : handCard.front();
}

bool Player::CanGin() const {
  return !myCard.empty() && CanGinWith(cardmask::Of(myCard.back()), curDeadwook);
}

bool Player::CanGinWith(CardMask last, int32_t deadwood) {
  return deadwood <= 10 && cardmask::Count(last) == 1;
}

bool Player::CanKnock(int32_t baseDeadwook) const {
  return !myCard.empty() && CanKnockWith(cardmask::Of(myCard.back()), curDeadwook, baseDeadwook);
}

bool Player::CanKnockWith(CardMask last, int32_t deadwood, int32_t baseDeadwook) {
  // Throwing the card of the highest value leaves the least.
  if (last == 0) return false;
  const int32_t rank = BiggestDeadwoodBit(last) / 4 + 1;
  return deadwood - std::min(rank, 10) <= baseDeadwook;
}

bool Player::NeedKnock(int32_t /*baseDeadwook*/, int32_t minOutCount) const {
  // Level1, and any value that is no level, knocks at the limit of 10; the longer the hand lasts,
  // the lower the deadwood the two strongest levels wait for.
  int32_t threshold = 10;
  if (AIMode == Setting::Level2) {
    threshold = 9;
  } else if (AIMode == Setting::Level3) {
    threshold = 8;
  } else if (AIMode == Setting::Level4) {
    threshold = outCount < 4 ? 10 : outCount < 11 ? 8 : 5;
  } else if (AIMode == Setting::Level5) {
    threshold = outCount < 4 ? 10 : outCount < 6 ? 8 : outCount <= 8 ? 5 : 2;
  }
  if (outCount <= minOutCount) return false;
  return CanKnock(threshold);
}
