// A seat's view, copied out of the hand field by field so nothing hidden comes along.
#include "model/seat_view.h"

namespace model {

// Starts from the seat's own cards and adds what was shown openly. A card the other seat took from
// the pile counts as seen even while that seat still holds it.
CardMask SeatView::Unseen() const {
  CardMask seen = own;
  for (int32_t i = 0; i < pileSize; ++i) seen |= cardmask::Bit(pile[static_cast<size_t>(i)]);
  for (int32_t s = 0; s < kSeats; ++s) seen |= tookFromPile[s] | threw[s];
  // The mask keeps the complement inside the deck's 52 bits. Right after the deal, 10 own cards
  // and 1 on the pile leave 41.
  return ((CardMask{1} << kDeckSize) - 1) & ~seen;
}

SeatView ViewOf(const Hand& hand, int32_t seat) {
  SeatView view;
  view.seat = seat;
  view.own = hand.handOf(seat);
  view.justTaken = hand.toAct() == seat ? hand.justTaken() : kNoCard;
  view.pileSize = hand.pileSize();
  // Slots past `pileSize` stay zero, because the defaulted equality compares the whole array.
  for (int32_t i = 0; i < view.pileSize; ++i) view.pile[static_cast<size_t>(i)] = hand.pile()[i];
  view.pileTakeable = hand.pileTakeable();
  for (int32_t s = 0; s < kSeats; ++s) {
    view.tookFromPile[s] = hand.tookFromPile(s);
    view.threw[s] = hand.threw(s);
    view.passedFirstCard[s] = hand.passedFirstCard(s);
    view.outCount[s] = hand.outCount(s);
  }
  view.stockCount = hand.stockCount();
  view.otherCount = cardmask::Count(hand.handOf(1 - seat));
  view.first = hand.first();
  view.toAct = hand.toAct();
  view.phase = hand.phase();
  return view;
}

ActionList LegalActions(const SeatView& view) {
  if (view.toAct != view.seat) return ActionList();
  // Only the discard phase needs the arrangement worked out.
  const TurnEnd turnEnd =
      view.phase == Phase::Discard ? TurnEndOf(view.own, view.justTaken) : TurnEnd();
  return ActionsOf(view.phase, view.stockCount > 0, view.pileTakeable, turnEnd);
}

}  // namespace model
