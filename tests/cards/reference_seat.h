// Intent: a plain, literal reading of the rules of the meld search and of the computer's
// decisions, kept beside the tests to check the game's fast evaluation against.
//
// Nothing here is clever: every list is a std::vector copied where the rules copy it, the tried
// sets and runs are kept as lists exactly as described, and no subtree is ever skipped. It is slow
// and meant to stay obviously right.
#pragma once

#include <vector>

#include "cards/card.h"

namespace reference {

using Group = std::vector<Card*>;
using Groups = std::vector<Group>;

int GetDeadwookPoint(const Group& list);
void SortCard(Group& list);
bool IsSuit(const Group& list);
bool IsRank(const Group& list);
float GetMaxCardScore(const Groups& list);

struct Seat {
  Group handCard;
  float AIScore = 0;
  Groups stackList;
  Groups bestSortList;
  int minDeadwook = 0;
  Groups myCard;
  int curDeadwook = 0;

  void GetBestCardSorting(const Group& cardList);
  int GetMinDeadwookCards(const Group& list);
  bool NeedPass(const Card* card) const;
  Card* GetOutCard() const;

 private:
  void Record(const Group& rest, int value);
};

}  // namespace reference
