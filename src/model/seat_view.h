// Intent: what one seat may know of a hand, and nothing more, so a player (the computer's levels,
// a hint, a search) can be handed its view and cannot read the other seat's cards or the order
// of the stock.
//
// Rules kept: the view holds the seat's own cards, the pile in order, every card each seat took
// from the pile or threw, which seats passed on the face-up card, each seat's number of discards,
// the stock's size, the other seat's number of cards, and whose turn and what phase it is. Two
// hands that differ only in what the seat cannot see give equal views.
#pragma once

#include <array>
#include <cstdint>

#include "model/hand.h"

namespace model {

struct SeatView {
  int32_t seat = kHuman;
  CardMask own = 0;
  // The card the seat took from the pile this turn, while it may not throw it.
  CardId justTaken = kNoCard;
  std::array<CardId, kDeckSize> pile{};
  int32_t pileSize = 0;
  bool pileTakeable = false;
  std::array<CardMask, kSeats> tookFromPile{};
  std::array<CardMask, kSeats> threw{};
  std::array<bool, kSeats> passedFirstCard{};
  // Discards each seat made in this hand, counted apart from `threw`: a card may be thrown twice.
  std::array<int32_t, kSeats> outCount{};
  int32_t stockCount = 0;
  int32_t otherCount = 0;
  int32_t first = kHuman;
  int32_t toAct = kHuman;
  Phase phase = Phase::Ended;

  // The cards the seat has not seen: the other hand and the stock together.
  CardMask Unseen() const;
  bool operator==(const SeatView&) const = default;
};

SeatView ViewOf(const Hand& hand, int32_t seat);

// The actions open to the view's seat when it is the one to act (none otherwise), worked out from
// its own cards alone: the same list the hand gives.
ActionList LegalActions(const SeatView& view);

}  // namespace model
