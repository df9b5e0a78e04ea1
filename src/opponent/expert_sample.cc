// Guesses at the hidden cards: which of the unseen cards the other seat holds, drawn by weight,
// and the stock shuffled from the rest.
#include "opponent/expert_sample.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "cards/player.h"
#include "opponent/reading.h"

namespace opponent {
namespace {

using model::CardId;

// How much one card seen in the other seat's play moves the odds of a card it might hold, by
// how the two would meld: the same rank, the same suit one rank apart, two apart.
struct Pull {
  double sameRank, nextInSuit, gapInSuit;
};
// It threw the card: it had no use for it, so it seldom holds a card that melds with it.
constexpr Pull kThrew{0.55, 0.65, 0.85};
// It let the card pass: it did not want it then.
constexpr Pull kLetPass{0.7, 0.75, 0.9};
// It took the card from the pile: most likely for a meld it holds.
constexpr Pull kTook{1.6, 1.5, 1.2};

double PullOn(CardId card, CardId seen, const Pull& pull) {
  const int32_t rankGap = std::abs((card >> 2) - (seen >> 2));
  if (rankGap == 0) return pull.sameRank;
  if ((card & 3) != (seen & 3)) return 1.0;
  return rankGap == 1 ? pull.nextInSuit : rankGap == 2 ? pull.gapInSuit : 1.0;
}

}  // namespace

HiddenCards::HiddenCards(const model::SeatView& view) : view_(view) {
  const int32_t me = view.seat, other = 1 - view.seat;
  // The levels' reading of the view: a card once face up never goes back to the stock, so if it
  // is neither ours nor on the pile, the other seat has it.
  const Reading reading = Read(view, true);
  known_ = reading.otherHolds;
  hiddenInHand_ = reading.otherUnknown;

  // Every card of ours still on the pile was there on the other seat's turn, which let it pass.
  CardMask letPass = reading.pile & view.threw[me] & ~view.threw[other];
  if (view.passedFirstCard[other] && view.pileSize > 0) letPass |= cardmask::Bit(view.pile[0]);

  for (CardMask left = reading.live; left != 0; left &= left - 1) {
    const CardId card = static_cast<CardId>(cardmask::Lowest(left));
    unseen_[static_cast<size_t>(unseenCount_++)] = card;
    double weight = 1.0;
    const auto pullFrom = [&](CardMask seen, const Pull& pull) {
      for (; seen != 0; seen &= seen - 1)
        weight *= PullOn(card, static_cast<CardId>(cardmask::Lowest(seen)), pull);
    };
    pullFrom(view.threw[other], kThrew);
    pullFrom(letPass, kLetPass);
    pullFrom(known_ & view.tookFromPile[other], kTook);
    weight_[static_cast<size_t>(card)] = weight;
  }
}

model::Hand HiddenCards::Guess(SeededRandom& random) const {
  // The other seat has made its hand better on every turn it has played, so a hand dealt at random
  // holds more deadwood than its hand is likely to: after its first turns, of a few draws keep the
  // one with the least. (More draws than this made the search too wary of knocking.)
  const int32_t turns = view_.outCount[static_cast<size_t>(1 - view_.seat)];
  const int32_t tries = 1 + std::min(turns, 2);
  thread_local Player judge;
  std::array<CardId, model::kDeckSize> best{};
  CardMask bestHand = 0;
  int32_t bestDeadwood = 0;
  int32_t stockLeft = 0;
  for (int32_t t = 0; t < tries; ++t) {
    std::array<CardId, model::kDeckSize> cards = unseen_;
    int32_t left = unseenCount_;
    CardMask otherHand = known_;
    for (int32_t k = 0; k < hiddenInHand_; ++k) {
      double total = 0;
      for (int32_t i = 0; i < left; ++i) total += Weight(cards[static_cast<size_t>(i)]);
      double at = random.Unit() * total;
      int32_t pick = left - 1;
      for (int32_t i = 0; i < left - 1; ++i) {
        at -= Weight(cards[static_cast<size_t>(i)]);
        if (at < 0) {
          pick = i;
          break;
        }
      }
      otherHand |= cardmask::Bit(cards[static_cast<size_t>(pick)]);
      std::swap(cards[static_cast<size_t>(pick)], cards[static_cast<size_t>(--left)]);
    }
    const int32_t deadwood = tries == 1 ? 0 : judge.ArrangeMask(otherHand);
    if (t == 0 || deadwood < bestDeadwood) {
      best = cards;
      bestHand = otherHand;
      bestDeadwood = deadwood;
      stockLeft = left;
    }
  }
  // What is left is the stock, in an order nobody has seen.
  for (int32_t i = stockLeft - 1; i > 0; --i)
    std::swap(best[static_cast<size_t>(i)], best[random.Below(static_cast<uint32_t>(i + 1))]);
  return model::Hand::Resume(view_, bestHand, best.data());
}

}  // namespace opponent
