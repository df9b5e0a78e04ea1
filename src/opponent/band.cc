// The table's seat set up from a view: its hand as card objects of a scratch deck, the card taken
// from the pile marked, its discards counted, arranged as the table arranges it.
#include "opponent/band.h"

#include <vector>

#include "cards/deck.h"
#include "cards/player.h"

namespace opponent {
namespace {

using model::Action;
using model::ActionKind;

struct BandSeat {
  Deck deck;
  std::array<Card*, model::kDeckSize> byBit{};
  Player seat;

  BandSeat() {
    for (Card& card : deck.Cards()) byBit[static_cast<size_t>(cardmask::BitOf(card))] = &card;
  }

  Card* CardOf(model::CardId id) const { return byBit[static_cast<size_t>(id)]; }

  // The seat holding the view's cards, arranged.
  Player& Seat(const model::SeatView& view, Band band) {
    seat.handCard.clear();
    for (CardMask left = view.own; left != 0; left &= left - 1) {
      Card* card = CardOf(static_cast<model::CardId>(cardmask::Lowest(left)));
      card->isJustGet = cardmask::Lowest(left) == view.justTaken;
      seat.handCard.push_back(card);
    }
    seat.AIScore = static_cast<float>(band.aiScore);
    seat.AIMode = static_cast<float>(band.aiMode);
    seat.outCount = view.outCount[static_cast<size_t>(view.seat)];
    seat.GetBestCardSorting(seat.handCard);
    return seat;
  }
};

BandSeat& TheBandSeat() {
  thread_local BandSeat scratch;
  return scratch;
}

}  // namespace

Action ChooseAtBand(const model::SeatView& view, const GameSituation& game, Band band) {
  BandSeat& scratch = TheBandSeat();
  const Player& seat = scratch.Seat(view, band);
  const model::CardId top =
      view.pileSize > 0 ? view.pile[static_cast<size_t>(view.pileSize - 1)] : model::kNoCard;
  switch (view.phase) {
    case model::Phase::Offer:
      return {seat.NeedPass(scratch.CardOf(top)) ? ActionKind::PassOffer : ActionKind::TakeOffer};
    case model::Phase::Draw:
      // With the stock empty the pile is all there is: the table's hand would end as drawn, which
      // the rules leave to the hand, not to the seat.
      if (view.pileTakeable && (view.stockCount == 0 || seat.NeedCard(scratch.CardOf(top))))
        return {ActionKind::TakePile};
      return {ActionKind::DrawStock};
    case model::Phase::Discard:
      if (seat.CanBigGin()) return {ActionKind::BigGin};
      if (seat.CanGin()) return {ActionKind::Gin};
      if (seat.CanKnock(model::kKnockLimit) && seat.NeedKnock(model::kKnockLimit, game.minOutCount))
        return {ActionKind::Knock};
      return {ActionKind::Discard, static_cast<model::CardId>(cardmask::BitOf(*seat.GetOutCard()))};
    case model::Phase::Ended: break;
  }
  return {};
}

}  // namespace opponent
