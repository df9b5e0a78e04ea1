/*
 * A step-by-step evaluation of a hand: it is sorted, then a recursive search takes out one set or
 * run at a time and keeps the arrangement that leaves the fewest points. The melds taken so far
 * sit on `stackList`, and each improvement is copied to `bestSortList`, with the unmelded rest as
 * its last group. `GetBestCardSorting` turns that into `myCard`, which `NeedPass` and `GetOutCard`
 * read, so it has to run before them. `GetOutCard` also reads `handCard`, which the caller fills.
 */
#include "reference_seat.h"

#include <algorithm>

namespace reference {
namespace {

// Takes every card of the value, so four of a kind comes back as a set of four, never as three of
// them. Fewer than three gives an empty group.
Group GetSuitCard(const Group& list, const Card* suitCard) {
  Group set;
  for (Card* card : list) {
    if (card->value == suitCard->value) set.push_back(card);
  }
  if (set.size() < 3) set.clear();
  return set;
}

// Builds upward only, and as far as it can: in 5S 6S 7S 8S, starting from 6S gives 6S 7S 8S. The
// whole run is found only from its lowest card.
Group GetRankCard(const Group& list, Card* rankCard) {
  Group run;
  if (std::find(list.begin(), list.end(), rankCard) == list.end()) return run;
  run.push_back(rankCard);
  int r = rankCard->value;
  for (;;) {
    Card* next = nullptr;
    for (Card* card : list) {
      if (card->color == rankCard->color && card->value == r + 1) {
        next = card;
        break;
      }
    }
    if (next == nullptr) break;
    run.push_back(next);
    r += 1;
  }
  if (run.size() < 3) run.clear();
  return run;
}

// Matches by pointer and erases one entry per listing, keeping the order of the rest, so a sorted
// list stays sorted. The two arguments must be different vectors, as erasing would upset the loop
// over the second.
void RemoveList(Group& originCards, const Group& removeCards) {
  for (Card* card : removeCards) {
    auto it = std::find(originCards.begin(), originCards.end(), card);
    if (it != originCards.end()) originCards.erase(it);
  }
}

}  // namespace

int GetDeadwookPoint(const Group& list) {
  int points = 0;
  for (const Card* card : list) points += card->GetDeadwook();
  return points;
}

void SortCard(Group& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (list[j]->GetScore() < list[i]->GetScore()) std::swap(list[i], list[j]);
    }
  }
}

bool IsSuit(const Group& list) {
  if (list.size() < 3) return false;
  for (const Card* card : list) {
    if (card->value != list[0]->value) return false;
  }
  return true;
}

bool IsRank(const Group& list) {
  if (list.size() < 3) return false;
  for (size_t k = 1; k < list.size(); ++k) {
    if (list[k]->color != list[k - 1]->color) return false;
    if (list[k]->value != list[k - 1]->value + 1) return false;
  }
  return true;
}

// Must be called while the current meld is still on `stackList`. The rest always goes last, even
// when empty, because the scoring and the decisions look at the last group.
void Seat::Record(const Group& rest, int value) {
  bestSortList = stackList;
  bestSortList.push_back(rest);
  minDeadwook = value;
}

// Returns the result of the last branch tried at this level, which need not be the smallest; the
// smallest is kept in `minDeadwook`. The list must be sorted, since the three-card check reads a
// run in list order.
int Seat::GetMinDeadwookCards(const Group& list) {
  if (list.empty()) return 0;
  if (list.size() <= 2) return GetDeadwookPoint(list);
  if (list.size() == 3) {
    const bool sameRank = list[0]->value == list[1]->value && list[1]->value == list[2]->value;
    const bool run = list[0]->color == list[1]->color && list[1]->color == list[2]->color &&
                     list[1]->value == list[0]->value + 1 && list[2]->value == list[1]->value + 1;
    // A three-card meld counts 0 but is not pushed on `stackList`; it stays the rest and so
    // becomes the last group.
    return sameRank || run ? 0 : GetDeadwookPoint(list);
  }
  int result = GetDeadwookPoint(list);
  Group setsTried;
  Group runsTried;
  for (size_t p = 0; p < list.size(); ++p) {
    Card* c = list[p];

    Group rest = list;
    Group set = GetSuitCard(rest, c);
    // A set holds all cards of its value, so a second card of that value would only repeat the
    // same branch.
    bool rankTried = false;
    for (const Card* tried : setsTried) {
      if (tried->value == c->value) rankTried = true;
    }
    if (!set.empty() && !rankTried) {
      stackList.push_back(set);
      RemoveList(rest, set);
      setsTried.push_back(c);
      if (rest.empty()) {
        Record(rest, 0);
        result = 0;
      } else {
        result = GetMinDeadwookCards(rest);
        // Strictly less: a deeper call may already have recorded this same value with more melds
        // taken out, and an equal result must not replace that. It also means the first of two
        // equal arrangements is kept.
        if (result < minDeadwook) Record(rest, result);
      }
      stackList.pop_back();
    }
    // Nothing can beat 0, so the whole search unwinds here.
    if (result == 0) return 0;

    rest = list;
    Group run = GetRankCard(rest, c);
    // A run from this card is only the tail of one already tried from the card below. The blocked
    // card is listed as well, so the block passes upward: with 5S to 9S, 5S is tried, 6S is
    // blocked by 5S and 7S by 6S.
    bool blocked = false;
    // Loops by index because the body appends to the same vector, which would invalidate
    // iterators.
    for (size_t i = 0; i < runsTried.size(); ++i) {
      const Card* u = runsTried[i];
      if (u->color == c->color && u->value + 1 == c->value) {
        runsTried.push_back(c);
        blocked = true;
      }
    }
    if (!run.empty() && !blocked) {
      stackList.push_back(run);
      RemoveList(rest, run);
      runsTried.push_back(c);
      if (rest.empty()) {
        Record(rest, 0);
        result = 0;
      } else {
        result = GetMinDeadwookCards(rest);
        if (result < minDeadwook) Record(rest, result);
      }
      stackList.pop_back();
    }
    if (result == 0) return 0;
  }
  return result;
}

void Seat::GetBestCardSorting(const Group& cardList) {
  stackList.clear();
  bestSortList.clear();
  Group list = cardList;
  SortCard(list);
  // The whole sorted hand is the arrangement to beat, so a hand without melds ends up as one
  // group.
  bestSortList.push_back(list);
  minDeadwook = GetDeadwookPoint(list);
  GetMinDeadwookCards(list);
  myCard.clear();
  for (const Group& group : bestSortList) {
    Group copy = group;
    SortCard(copy);
    myCard.push_back(copy);
  }
  const Group& last = myCard.back();
  // Worked out afresh rather than taken from `minDeadwook`: for the hand 5S 6S 7S the search
  // records nothing and `minDeadwook` stays 18, while the deadwood is 0.
  curDeadwook = IsSuit(last) || IsRank(last) ? 0 : GetDeadwookPoint(last);
}

// Higher is better: minus the points of the last group, plus the larger of a bonus for pairs and
// one for near-runs. 5H 9C KS KD has 34 points and one pair, giving 1.5 - 34 = -32.5. The group
// must be sorted, as neighbours are only looked for further on.
float GetMaxCardScore(const Groups& list) {
  const Group& g = list.back();
  float prospect = 0;
  if (!IsSuit(g) && !IsRank(g)) {
    int pairs = 0;
    bool neighbour = false;
    bool gap = false;
    for (size_t p = 0; p < g.size(); ++p) {
      for (size_t q = p + 1; q < g.size(); ++q) {
        if (g[q]->value == g[p]->value) pairs += 1;
        if (g[q]->color == g[p]->color && g[q]->value == g[p]->value + 1) neighbour = true;
        if (g[q]->color == g[p]->color && g[q]->value == g[p]->value + 2) gap = true;
      }
      // `pairs` and the two flags add up over the whole group. With more than three pairs this
      // score falls to 0, but the maximum keeps what was reached before.
      float pairScore = 0;
      if (pairs == 1) pairScore = 1.5f;
      if (pairs == 2) pairScore = 2.5f;
      if (pairs == 3) pairScore = 4.0f;
      prospect = std::max(prospect, pairScore);
      const float runScore = (neighbour ? 1.5f : 0.0f) + (gap ? 0.5f : 0.0f);
      prospect = std::max(prospect, runScore);
    }
  }
  return prospect - static_cast<float>(GetDeadwookPoint(g));
}

// True means leave the card. It is wanted if it extends a meld, completes one with two loose
// cards, or improves the score enough when swapped in.
bool Seat::NeedPass(const Card* card) const {
  for (const Group& group : myCard) {
    if (IsSuit(group)) {
      if (card->value == group[0]->value) return false;
    } else if (IsRank(group)) {
      if (card->color == group[0]->color &&
          (card->value == group[0]->value - 1 || card->value == group.back()->value + 1)) {
        return false;
      }
    } else {
      const float base = GetMaxCardScore(myCard);
      int sameRank = 0;
      bool minus1 = false, plus1 = false, minus2 = false, plus2 = false;
      for (const Card* d : group) {
        if (d->value == card->value) sameRank += 1;
        if (d->color != card->color) continue;
        if (d->value == card->value - 1) minus1 = true;
        if (d->value == card->value + 1) plus1 = true;
        if (d->value == card->value - 2) minus2 = true;
        if (d->value == card->value + 2) plus2 = true;
      }
      if (sameRank >= 2) return false;
      // The three places in a run: below two cards, above two, or in the gap between them.
      if ((plus1 && plus2) || (minus1 && (minus2 || plus1))) return false;
      // Only the last group can be no meld, so `d` is sure to be found in the copy's last group.
      for (Card* d : group) {
        Groups copy = myCard;
        Group& last = copy.back();
        last.erase(std::find(last.begin(), last.end(), d));
        last.push_back(const_cast<Card*>(card));
        SortCard(last);
        // With AH 5H 9C KS loose, the base is -25. Swapping KS for 3H leaves 18 points and a gap
        // bonus of 0.5, so -17.5: a gain of 7.5, which must exceed `AIScore`.
        if (GetMaxCardScore(copy) - base > AIScore) return false;
      }
    }
  }
  return true;
}

Card* Seat::GetOutCard() const {
  const Group& last = myCard.back();
  if (IsSuit(last) || IsRank(last)) return handCard[0];
  float best = -100;
  Card* choice = nullptr;
  for (Card* d : last) {
    if (d->isJustGet) continue;
    Groups copy = myCard;
    Group& group = copy.back();
    group.erase(std::find(group.begin(), group.end(), d));
    const float score = GetMaxCardScore(copy);
    // `>=` gives a tie to the later card.
    if (score >= best) {
      choice = d;
      best = score;
    }
  }
  // Reached when the last group is empty or holds only cards just taken. With no break, the last
  // other card of the hand is chosen.
  if (choice == nullptr) {
    for (Card* card : handCard) {
      if (!card->isJustGet) choice = card;
    }
  }
  if (choice == nullptr) return handCard[0];
  return choice;
}

}  // namespace reference
