// Intent: one seat of the table: its cards, their best arrangement into melds and deadwood, the
// computer's decisions read from that arrangement, and the showdown's rules. Where the cards lie
// on the table is not the seat's business.
//
// Rules kept:
// - GetBestCardSorting publishes the arrangement `myCard` (the melds in the order the search chose
//   them, then the deadwood group, every group sorted by key) and its points `curDeadwook`. Every
//   decision reads that arrangement and none changes it. `myCard` is rebuilt by every evaluation:
//   keep a copy of any group that must outlive the next one.
// - The search is exhaustive and its order decides which of two equal arrangements the player
//   sees: cards by ascending key, for each card the set before the run, depth first; a set of each
//   rank and a run from the bottom of each chain are tried once per level; an arrangement replaces
//   the best only when its deadwood is strictly lower; the search stops at 0. A remainder of three
//   cards is left whole, so the last group may itself be a three-card meld.
// - The search and the decisions work on groups as bit masks (card_mask.h) in fixed-size storage:
//   nothing is allocated while they run; `myCard` is written once at the end of an evaluation.
//   A subtree is skipped only when the cards no meld can take already reach the best deadwood
//   found, so it could neither replace the best arrangement nor reach 0.
// - The computer's play is deterministic.
// "Suit" in a method name means a set (cards of one rank), "Rank" a run (one suit, consecutive
// ranks). Main thread only; each seat has its own work fields.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/card_mask.h"
#include "records/setting.h"

// A list of card masks of fixed capacity: the search's stack of chosen melds and the best
// arrangement found, kept without allocation.
class MaskList {
 public:
  // 52 distinct cards hold at most 17 melds, plus the remainder.
  static constexpr int32_t kCapacity = 18;

  void clear() { count_ = 0; }
  void push_back(CardMask mask) { items_[count_++] = mask; }
  void pop_back() { --count_; }
  int32_t size() const { return count_; }
  CardMask operator[](int32_t i) const { return items_[i]; }

 private:
  std::array<CardMask, kCapacity> items_{};
  int32_t count_ = 0;
};

class Player {
 public:
  // Sum of GetDeadwook() over the cards (0 for none).
  static int32_t GetDeadwookPoint(std::span<Card* const> list);
  // Ascending by GetScore().
  static void SortCard(std::vector<Card*>& list);
  // Three or more cards of the first card's rank.
  static bool IsSuit(std::span<Card* const> list);
  // Three or more cards of one suit, each one rank above the card before it, in list order.
  static bool IsRank(std::span<Card* const> list);
  // A set or a run; only the last group of an arrangement can be anything else.
  static bool IsMeld(std::span<Card* const> list) { return IsSuit(list) || IsRank(list); }
  // For each card of removeCards, removes the first entry of originCards that is that card.
  static void RemoveList(std::vector<Card*>& originCards, const std::vector<Card*>& removeCards);

  // Evaluates cardList (the seat's hand, distinct cards) and publishes myCard and curDeadwook.
  void GetBestCardSorting(const std::vector<Card*>& cardList);
  // The same search on a hand given as a mask, for callers that hold no card objects: leaves the
  // arrangement in bestSortList (its last entry the deadwood group) and returns its deadwood;
  // publishes nothing. Untimed: the log of a slow evaluation is the table's, whose frame waits on
  // it, not a playout's, which calls this millions of times.
  int32_t ArrangeMask(CardMask list);
  // The deadwood of an arrangement whose last group is `last`: 0 when that group is a meld.
  static int32_t DeadwoodOf(CardMask last);

  // The computer's decisions; all of them read the published arrangement.
  // Prospect of the last group of `list` (the deadwood group) minus its points.
  static float GetMaxCardScore(const std::vector<std::vector<Card*>>& list);
  // True when the seat does not want `card`.
  bool NeedPass(const Card* card) const;
  bool NeedCard(const Card* card) const { return !NeedPass(card); }
  // The card to discard; nullptr only for an empty hand.
  Card* GetOutCard() const;
  bool CanBigGin() const { return curDeadwook == 0; }
  bool CanGin() const;
  bool CanKnock(int32_t baseDeadwook) const;
  // The same tests on an arrangement given by its last group and its deadwood.
  static bool CanGinWith(CardMask last, int32_t deadwood);
  static bool CanKnockWith(CardMask last, int32_t deadwood, int32_t baseDeadwook);
  // After more than `minOutCount` discards in the hand (the table's remote setting).
  bool NeedKnock(int32_t baseDeadwook, int32_t minOutCount) const;

  std::vector<Card*> handCard;
  int32_t id = 0;
  float AIMode = Setting::Level1;
  float AIScore = Setting::Level1;
  // Discards made by this seat in the current hand.
  int32_t outCount = 0;

  // The search's work fields; masks refer to the hand as sorted by the last evaluation.
  MaskList stackList;
  MaskList bestSortList;
  int32_t minDeadwook = 0;
  // The published arrangement.
  std::vector<std::vector<Card*>> myCard;
  int32_t curDeadwook = 0;

  // ---- The seat's cards coming in and going out (player_hand.cc). Where they lie on the
  // table is the table's (table/seat_layout.h), which refers to the seat: it is neither copied
  // nor moved.
  Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Empties the hand for a new deal; myCard stays until the deal's first evaluation.
  void Reset();
  // Adds a card; nothing else.
  void GetHandCard(Card* card);
  // Takes `card` out of the hand, evaluates what is left and counts the discard.
  void Discard(Card* card);

  // The human may now discard a card of the hand.
  bool isCanOut = false;
  // The seat's points in the running game, kept by the table.
  int32_t winPoint = 0;
  std::string name;

  // ---- The showdown (player_showdown.cc), read from myCard, whose last group is the deadwood.
  // The deadwood card of the highest rank (the higher suit on a tie); nullptr when there is none.
  Card* GetBiggestDeadwook() const;
  // The same of a group given as a mask: its highest bit; -1 for none.
  static int32_t BiggestDeadwoodBit(CardMask last);
  // A copy of the deadwood group; empty when the last group is a meld.
  std::vector<Card*> GetDeadwoodCard() const;
  // On the knocker: for each of its melds, in myCard order, the cards of `deadwoodList` that
  // extend it. A card fitting two melds is listed under both.
  std::vector<std::vector<Card*>> CheckLayOff(const std::vector<Card*>& deadwoodList) const;
  // On the defender: takes the laid-off cards out of its deadwood and recounts curDeadwook.
  void RemoveDeadwood(const std::vector<std::vector<Card*>>& deadwoods);
  // The deadwood left for the score sheet, empty when the last group is a meld. A copy: the
  // score sheet keeps it past the next evaluation, which rebuilds myCard.
  std::vector<Card*> EndHandCard() const;

 private:
  // The set candidate of card bit `suitCard` in `list`: every card of its rank, or none if fewer
  // than three.
  static CardMask GetSuitCard(CardMask list, int32_t suitCard);
  // The run candidate starting at card bit `rankCard`: the longest upward run from it within
  // `list`, or none if shorter than three (or if the card is not in `list`).
  static CardMask GetRankCard(CardMask list, int32_t rankCard);
  // The search over `list`, whose deadwood is `points`. Returns the value the caller compares
  // with minDeadwook: 0 for a three-card meld and once the search has reached 0; `points` when
  // nothing below `list` was tried; else a value no lower than minDeadwook (nothing to record).
  int32_t GetMinDeadwookCards(CardMask list, int32_t points);
  // Takes `meld` out of `list` and evaluates what is left below it, recording that arrangement
  // when it is strictly better; returns the value as GetMinDeadwookCards does.
  int32_t TryMeld(CardMask list, int32_t points, CardMask meld);
  void Record(CardMask rest, int32_t value);
  bool TakesIntoDeadwood(const std::vector<Card*>& group, const Card* card) const;

  // The card object behind each bit of the hand being evaluated.
  std::array<Card*, cardmask::kBits> byBit_{};
  // Groups of earlier arrangements, kept for their storage.
  std::vector<std::vector<Card*>> spareGroups_;
};
