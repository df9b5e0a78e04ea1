// The playout policy: one arrangement for a pile card, none for the throw beyond the one the
// hand has made already.
#include "opponent/expert_playout.h"

#include "cards/player.h"

namespace opponent {
namespace {

using model::Action;
using model::ActionKind;
using model::CardId;

// True when `card` would sit in a meld of the best arrangement of `hand` with it.
bool MeldsWith(CardMask hand, CardId card) {
  const CardMask with = hand | cardmask::Bit(card);
  // Most pile cards fit no meld at all, which the masks tell without a search.
  if (cardmask::Unmeldable(with) & cardmask::Bit(card)) return false;
  thread_local Player seat;
  if (seat.ArrangeMask(with) == 0) return true;
  return (seat.bestSortList[seat.bestSortList.size() - 1] & cardmask::Bit(card)) == 0;
}

// What is known of the cards around the seat to act: those no longer to be had (on the pile, or
// taken by the other seat and kept), and those the other seat is known to hold.
struct Around {
  CardMask gone = 0;
  CardMask otherHolds = 0;
  CardMask otherThrew = 0;
};

Around AroundOf(const model::Hand& hand, int32_t seat) {
  Around around;
  for (int32_t i = 0; i < hand.pileSize(); ++i) around.gone |= cardmask::Bit(hand.pile()[i]);
  around.otherHolds = hand.tookFromPile(1 - seat) & ~hand.threw(1 - seat) & ~hand.handOf(seat);
  around.gone |= around.otherHolds;
  around.otherThrew = hand.threw(1 - seat);
  return around;
}

CardMask SuitNeighbours(CardMask cards, int32_t apart) {
  return cards << (4 * apart) | cards >> (4 * apart);
}

// How loosely `card` hangs in `hand`: its points, less what a partner for a meld still to be
// made is worth (a card of its rank, or of its suit one or two ranks away, while a card that would
// complete the meld is still to be had), and less the risk of handing the other seat a meld.
int32_t Looseness(CardMask hand, CardId card, const Around& around) {
  const int32_t rank = card >> 2;
  const CardMask bit = cardmask::Bit(card);
  const CardMask others = hand & ~bit;
  const CardMask open = ((CardMask{1} << model::kDeckSize) - 1) & ~hand & ~around.gone;
  int32_t score = (rank + 1 < 10 ? rank + 1 : 10) * 4;
  if ((others & cardmask::RankOf(card)) && (open & cardmask::RankOf(card))) score -= 24;
  for (CardMask near = others & SuitNeighbours(bit, 1); near != 0; near &= near - 1) {
    // A two-card run waits on the card beyond either end.
    const CardMask pair = bit | (near & -near);
    if (open & (SuitNeighbours(pair, 1) & ~pair)) {
      score -= 24;
      break;
    }
  }
  const CardMask gap = others & SuitNeighbours(bit, 2);
  if (gap && (open & SuitNeighbours(bit, 1) & SuitNeighbours(gap, 1))) score -= 10;
  // The other seat keeps pile cards for melds: a card beside them is likely to complete one.
  if (around.otherHolds & (cardmask::RankOf(card) | SuitNeighbours(bit, 1))) score -= 20;
  // ... and seldom wants a card beside one it threw.
  if (around.otherThrew & (cardmask::RankOf(card) | SuitNeighbours(bit, 1))) score += 12;
  return score;
}

}  // namespace

Action PlayoutChoice(const model::Hand& hand) {
  const int32_t seat = hand.toAct();
  const CardMask held = hand.handOf(seat);
  switch (hand.phase()) {
    case model::Phase::Offer:
    case model::Phase::Draw: {
      const bool offer = hand.phase() == model::Phase::Offer;
      const bool wants = hand.pileTakeable() && MeldsWith(held, hand.pile()[hand.pileSize() - 1]);
      if (offer) return {wants ? ActionKind::TakeOffer : ActionKind::PassOffer};
      if (wants || hand.stockCount() == 0) return {ActionKind::TakePile};
      return {ActionKind::DrawStock};
    }
    case model::Phase::Discard: {
      switch (hand.endingOffered()) {
        case model::Ending::BigGin: return {ActionKind::BigGin};
        case model::Ending::Gin: return {ActionKind::Gin};
        case model::Ending::Knock: return {ActionKind::Knock};
        default: break;
      }
      const Around around = AroundOf(hand, seat);
      CardId best = model::kNoCard;
      int32_t bestScore = 0;
      for (CardMask left = hand.discardable(); left != 0; left &= left - 1) {
        const CardId card = static_cast<CardId>(cardmask::Lowest(left));
        const int32_t score = Looseness(held, card, around);
        // Ties go to the higher card, which is the later one.
        if (best == model::kNoCard || score >= bestScore) {
          best = card;
          bestScore = score;
        }
      }
      return {ActionKind::Discard, best};
    }
    case model::Phase::Ended: break;
  }
  return {};
}

void PlayOut(model::Hand& hand) {
  while (hand.phase() != model::Phase::Ended) hand.Apply(PlayoutChoice(hand));
}

}  // namespace opponent
