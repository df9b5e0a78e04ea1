// Intent: guesses at what one seat cannot see, consistent with everything it has seen, so the
// Expert can search over hands it might be in rather than the one it is in.
//
// Rules kept:
// - A guess never contradicts the view: the other seat holds every card it took from the pile
//   and still has (any card seen face up that is neither in the seat's hand nor on the pile), and
//   the rest of its hand and the stock are dealt from the cards the seat has never seen.
// - The other seat's hidden cards are drawn with weights, not uniformly: it probably lacks cards
//   that would meld with what it threw or let pass, and probably holds cards that meld with what
//   it took from the pile.
// - The other seat has bettered its hand on each turn it played: once it has played a turn, of a
//   few such draws of its hand the one with the least deadwood is kept.
// - The guesses are a function of the view and the source alone.
#pragma once

#include <array>
#include <cstdint>

#include "model/seat_view.h"
#include "opponent/mix.h"

namespace opponent {

class HiddenCards {
 public:
  explicit HiddenCards(const model::SeatView& view);

  // One guess at the whole hand, with the view's seat to act as the view says.
  model::Hand Guess(SeededRandom& random) const;
  // How likely the other seat is to hold `card` compared with a card nothing is known about.
  double Weight(model::CardId card) const { return weight_[static_cast<size_t>(card)]; }

 private:
  model::SeatView view_;
  // Cards the other seat is known to hold.
  CardMask known_ = 0;
  // Cards never seen, and how many of them the other seat holds.
  std::array<model::CardId, model::kDeckSize> unseen_{};
  int32_t unseenCount_ = 0;
  int32_t hiddenInHand_ = 0;
  std::array<double, model::kDeckSize> weight_{};
};

}  // namespace opponent
