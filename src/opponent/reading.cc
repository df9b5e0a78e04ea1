// Reading a view: the known cards by elimination, and the figures the levels weigh their choices by.
#include "opponent/reading.h"

#include <algorithm>

#include "cards/player.h"

namespace opponent {
namespace {

using cardmask::Bit;
using cardmask::Count;
using cardmask::Has;

constexpr CardMask kDeck = (CardMask{1} << model::kDeckSize) - 1;

// Every card of a rank the hand holds, and every card one or two ranks from a card of its suit:
// the only cards that can join the hand's melds.
CardMask Neighbours(CardMask hand) {
  const CardMask ranks = ((hand | hand >> 1 | hand >> 2 | hand >> 3) & cardmask::kRankLow) * 0xF;
  return (ranks | hand << 4 | hand >> 4 | hand << 8 | hand >> 8) & kDeck;
}

}  // namespace

Reading Read(const model::SeatView& view, bool remembers) {
  Reading reading;
  const size_t other = static_cast<size_t>(1 - view.seat);
  reading.own = view.own;
  for (int32_t i = 0; i < view.pileSize; ++i) reading.pile |= Bit(view.pile[static_cast<size_t>(i)]);
  CardMask seen = view.own | reading.pile;
  for (size_t s = 0; s < model::kSeats; ++s) seen |= view.tookFromPile[s] | view.threw[s];
  reading.otherHolds = seen & ~view.own & ~reading.pile;
  reading.otherRefused = view.threw[other];
  // The face-up card lies at the bottom of the pile until someone takes it; a card thrown there
  // after it was taken is a discard like any other.
  const CardMask thrown = view.threw[0] | view.threw[1];
  if (view.passedFirstCard[other] && view.pileSize > 0 && !Has(thrown, view.pile[0]))
    reading.otherRefused |= Bit(view.pile[0]);
  reading.live = kDeck & ~(remembers ? seen : view.own | reading.pile);
  reading.otherUnknown = std::max(0, view.otherCount - Count(reading.otherHolds));
  return reading;
}

int32_t ValueOf(model::CardId card) { return std::min(card / 4 + 1, 10); }

Shape ShapeOf(CardMask hand) {
  const model::TurnEnd arranged = model::TurnEndOf(hand, model::kNoCard);
  return {arranged.deadwood, arranged.discardable};
}

int32_t DeadwoodAfterThrow(CardMask hand) {
  const model::TurnEnd arranged = model::TurnEndOf(hand, model::kNoCard);
  return arranged.deadwood == 0 ? 0 : arranged.deadwood - ValueOf(arranged.biggestDeadwood);
}

double DrawGain(CardMask hand, const Shape& shape, CardMask live, double ginBonus) {
  if (live == 0 || shape.deadwood == 0) return 0;
  const int32_t biggest =
      ValueOf(static_cast<model::CardId>(Player::BiggestDeadwoodBit(shape.loose)));
  const CardMask near = Neighbours(hand) & live;
  double gain = 0;
  for (CardMask left = near; left != 0; left &= left - 1) {
    const int32_t after = DeadwoodAfterThrow(hand | Bit(cardmask::Lowest(left)));
    gain += std::max(0, shape.deadwood - after) + (after == 0 ? ginBonus : 0.0);
  }
  // A card no meld can take only swaps for the biggest deadwood card when it is lower.
  for (CardMask left = live & ~near; left != 0; left &= left - 1)
    gain += std::max(0, biggest - ValueOf(static_cast<model::CardId>(cardmask::Lowest(left))));
  return gain / Count(live);
}

double Danger(model::CardId card, const Reading& reading) {
  const CardMask known = reading.otherHolds;
  const CardMask mates = cardmask::RankOf(card) & ~Bit(card);
  const int32_t heldMates = Count(mates & known);
  const bool below1 = Has(known, card - 4), below2 = Has(known, card - 8);
  const bool above1 = Has(known, card + 4), above2 = Has(known, card + 8);
  if (heldMates >= 2 || (below1 && below2) || (above1 && above2) || (below1 && above1)) return 1;
  double danger = 0.35 * heldMates + 0.35 * (below1 || above1) + 0.15 * (below2 || above2);
  // Partners the other seat may hold without the seat having seen them.
  const int32_t unseen = Count(reading.live);
  if (unseen > 0) {
    const double inOtherHand = static_cast<double>(reading.otherUnknown) / unseen;
    const CardMask live = reading.live;
    danger += inOtherHand * (0.25 * Count(mates & live) +
                             0.25 * (Has(live, card - 4) + Has(live, card + 4)) +
                             0.1 * (Has(live, card - 8) + Has(live, card + 8)));
  }
  // A seat that let go of a card of this rank or a suit neighbour is not collecting around it.
  const CardMask refused = reading.otherRefused;
  if ((refused & mates) != 0 || Has(refused, card - 4) || Has(refused, card + 4)) danger *= 0.5;
  return std::min(1.0, danger);
}

}  // namespace opponent
