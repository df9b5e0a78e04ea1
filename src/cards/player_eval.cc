// The evaluation of a hand: the meld search and the publication of its best arrangement.
#include <time.h>

#include <cassert>
#include <chrono>
#include <string>

#include "cards/player.h"
#include "engine/log.h"

using namespace cardmask;

namespace {
// Milliseconds of a monotonic clock. An evaluation takes microseconds and is timed only to catch
// one past 50 ms, so a coarse clock (a few milliseconds fine, several times cheaper to read than a
// precise one) serves where the system has it.
int64_t NowMilliseconds() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now;
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0) {
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  }
#endif
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

int32_t Player::GetDeadwookPoint(std::span<Card* const> list) {
  int32_t points = 0;
  for (const Card* card : list) points += card->GetDeadwook();
  return points;
}

void Player::SortCard(std::vector<Card*>& list) {
  // Insertion sort: hands are short and the keys are distinct.
  for (size_t i = 1; i < list.size(); ++i) {
    Card* card = list[i];
    size_t j = i;
    for (; j > 0 && list[j - 1]->GetScore() > card->GetScore(); --j) list[j] = list[j - 1];
    list[j] = card;
  }
}

bool Player::IsSuit(std::span<Card* const> list) {
  if (list.size() < 3) return false;
  for (const Card* card : list) {
    if (card->value != list[0]->value) return false;
  }
  return true;
}

bool Player::IsRank(std::span<Card* const> list) {
  if (list.size() < 3) return false;
  for (size_t k = 1; k < list.size(); ++k) {
    if (list[k]->color != list[k - 1]->color || list[k]->value != list[k - 1]->value + 1) {
      return false;
    }
  }
  return true;
}

void Player::RemoveList(std::vector<Card*>& originCards, const std::vector<Card*>& removeCards) {
  for (const Card* card : removeCards) {
    for (auto it = originCards.begin(); it != originCards.end(); ++it) {
      if (*it == card) {
        originCards.erase(it);
        break;
      }
    }
  }
}

CardMask Player::GetSuitCard(CardMask list, int32_t suitCard) {
  const int32_t nibble = suitCard & ~3;
  return (PerRank(list) >> nibble & 0xF) >= 3 ? list & RankOf(suitCard) : 0;
}

CardMask Player::GetRankCard(CardMask list, int32_t rankCard) {
  CardMask run = 0;
  int32_t length = 0;
  for (int32_t k = rankCard; Has(list, k); k += 4, ++length) run |= Bit(k);
  return length >= 3 ? run : 0;
}

void Player::Record(CardMask rest, int32_t value) {
  bestSortList = stackList;
  bestSortList.push_back(rest);
  minDeadwook = value;
}

int32_t Player::TryMeld(CardMask list, int32_t points, CardMask meld) {
  const CardMask rest = list & ~meld;
  if (rest == 0) {
    stackList.push_back(meld);
    Record(rest, 0);
    stackList.pop_back();
    return 0;
  }
  // Cards that no meld can take stay deadwood below here: if they already reach the best found,
  // nothing below can replace it or reach 0, and walking it would change nothing.
  if (Points(Unmeldable(rest)) >= minDeadwook) return minDeadwook;
  stackList.push_back(meld);
  const int32_t result = GetMinDeadwookCards(rest, points - Points(meld));
  if (result < minDeadwook) Record(rest, result);
  stackList.pop_back();
  return result;
}

int32_t Player::GetMinDeadwookCards(CardMask list, int32_t points) {
  const CardMask beyondTwo = list & (list - 1) & ((list & (list - 1)) - 1);
  if (beyondTwo == 0) return points;
  // Three cards are left whole: the caller records them as the remainder, meld or not.
  if ((beyondTwo & (beyondTwo - 1)) == 0) {
    return cardmask::IsSuit(list) || cardmask::IsRank(list) ? 0 : points;
  }

  // Within one level a set of each rank is tried once, from the first card of that rank, and a run
  // only from the bottom of a chain of same-suit consecutive cards (a card whose lower neighbour
  // is here never starts one). These masks are exactly the cards where such an attempt is made;
  // walking them in key order, set before run, keeps the order of the search.
  const CardMask sets = SetMembers(list);
  const CardMask firstOfRank = sets & kRankLow;
  const CardMask setStarts = firstOfRank | (sets >> 1 & kRankLow & ~firstOfRank) << 1;
  const CardMask runStarts = RunStarts(list) & ~(list << 4);
  int32_t result = points;
  for (CardMask starts = setStarts | runStarts; starts != 0; starts &= starts - 1) {
    const int32_t c = Lowest(starts);
    if (Has(setStarts, c)) {
      result = TryMeld(list, points, GetSuitCard(list, c));
      if (result == 0) return 0;
    }
    if (Has(runStarts, c)) {
      result = TryMeld(list, points, GetRankCard(list, c));
      if (result == 0) return 0;
    }
  }
  return result;
}

int32_t Player::DeadwoodOf(CardMask last) {
  return cardmask::IsSuit(last) || cardmask::IsRank(last) ? 0 : Points(last);
}

int32_t Player::ArrangeMask(CardMask list) {
  stackList.clear();
  bestSortList.clear();
  bestSortList.push_back(list);
  minDeadwook = Points(list);
  GetMinDeadwookCards(list, minDeadwook);
  return DeadwoodOf(bestSortList[bestSortList.size() - 1]);
}

void Player::GetBestCardSorting(const std::vector<Card*>& cardList) {
  CardMask list = 0;
  for (Card* card : cardList) {
    const int32_t k = BitOf(*card);
    assert(k >= 0 && k < kBits && "a card of the deck has a suit 1..4 and a rank 1..13");
    byBit_[k] = card;
    list |= Bit(k);
  }
  const int64_t start = NowMilliseconds();
  curDeadwook = ArrangeMask(list);
  const int64_t milliseconds = NowMilliseconds() - start;
  if (milliseconds > 50) engine::Log("Duration = " + std::to_string(milliseconds));

  // Groups no longer needed are kept aside with their storage, so that publishing allocates
  // nothing once the seat has seen a few hands.
  while (static_cast<int32_t>(myCard.size()) > bestSortList.size()) {
    spareGroups_.push_back(std::move(myCard.back()));
    myCard.pop_back();
  }
  while (static_cast<int32_t>(myCard.size()) < bestSortList.size()) {
    if (spareGroups_.empty()) {
      myCard.emplace_back();
    } else {
      myCard.push_back(std::move(spareGroups_.back()));
      spareGroups_.pop_back();
    }
  }
  for (int32_t g = 0; g < bestSortList.size(); ++g) {
    std::vector<Card*>& group = myCard[g];
    group.clear();
    for (CardMask left = bestSortList[g]; left != 0; left &= left - 1) {
      group.push_back(byBit_[Lowest(left)]);
    }
  }
}
