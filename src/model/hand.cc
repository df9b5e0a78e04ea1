// The hand's rules: the deal, the offer, draws and discards, and the scored ending. Every question
// about an arrangement goes to the cards library's own seat (`Player`): the turns on masks, the
// showdown on cards of a scratch deck that only this thread uses.
#include "model/hand.h"

#include <cstdlib>
#include <vector>

#include "cards/deck.h"
#include "cards/player.h"
#include "model/seat_view.h"

namespace model {
namespace {

using cardmask::Bit;

// The cards library's seats judge hands of card objects: a deck of them, found by bit, and one
// seat for each side of a showdown.
struct Scratch {
  // `byBit` points into this very deck, so a copied Scratch would still point at the cards of the
  // one it came from.
  Deck deck;
  std::array<Card*, kDeckSize> byBit{};
  std::array<Player, kSeats> seats;
  std::vector<Card*> cards;

  Scratch() {
    for (Card& card : deck.Cards()) byBit[static_cast<size_t>(cardmask::BitOf(card))] = &card;
    // Eleven is the most a seat holds: ten cards and the one just taken.
    cards.reserve(11);
  }

  // Arranges `hand` on seat `seat` of the scratch, which then holds its arrangement.
  Player& Arrange(int32_t seat, CardMask hand) {
    cards.clear();
    // `left & (left - 1)` clears the lowest set bit, so the loop visits each card once, in rising
    // bit order.
    for (CardMask left = hand; left != 0; left &= left - 1)
      cards.push_back(byBit[static_cast<size_t>(cardmask::Lowest(left))]);
    Player& player = seats[static_cast<size_t>(seat)];
    player.GetBestCardSorting(cards);
    return player;
  }
};

// Built on a thread's first call and reused after that. Each use of a seat overwrites its last
// arrangement, so read what you need before arranging on that seat again.
Scratch& TheScratch() {
  thread_local Scratch scratch;
  return scratch;
}

CardMask MaskOf(const std::vector<std::vector<Card*>>& groups) {
  CardMask mask = 0;
  for (const std::vector<Card*>& group : groups) mask |= cardmask::Of(group);
  return mask;
}

// No card gives an empty mask, so masking it out of a hand removes nothing.
CardMask BitOf(CardId card) { return card == kNoCard ? 0 : Bit(card); }

}  // namespace

// Ids go rank by rank but the deck is laid suit by suit: suit 1, rank 2 is id 9 at index 15. Every
// seeded shuffle starts from this order, so changing it changes the deals.
DeckOrder FreshDeck() {
  DeckOrder order{};
  size_t i = 0;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank) order[i++] = static_cast<CardId>(4 * rank + suit);
  return order;
}

// Cards leave from the end of `order_`: index 51 goes to `first`, 50 to the other seat, and so on
// for twenty cards. Index 31 then opens the pile, leaving a stock of 31 whose top is index 30. The
// reset comes first because the hands are filled by adding bits.
void Hand::Deal(const DeckOrder& order, int32_t first) {
  *this = Hand();
  order_ = order;
  stockCount_ = kDeckSize;
  first_ = first;
  for (int32_t pair = 0; pair < 10; ++pair) {
    hands_[first] |= Bit(order_[--stockCount_]);
    hands_[1 - first] |= Bit(order_[--stockCount_]);
  }
  pile_[pileSize_++] = order_[--stockCount_];
  pileTakeable_ = true;
  phase_ = Phase::Offer;
  toAct_ = first;
}

// Rebuilds a hand from what one seat sees plus a supposed hand and stock for the rest. `stock`
// must hold `view.stockCount` cards, the last being the next one drawn.
Hand Hand::Resume(const SeatView& view, CardMask otherHand, const CardId* stock) {
  Hand hand;
  for (int32_t i = 0; i < view.stockCount; ++i) hand.order_[static_cast<size_t>(i)] = stock[i];
  hand.stockCount_ = view.stockCount;
  hand.pile_ = view.pile;
  hand.pileSize_ = view.pileSize;
  hand.hands_[view.seat] = view.own;
  hand.hands_[1 - view.seat] = otherHand;
  hand.tookFromPile_ = view.tookFromPile;
  hand.threw_ = view.threw;
  hand.passed_ = view.passedFirstCard;
  hand.outCount_ = view.outCount;
  hand.first_ = view.first;
  hand.toAct_ = view.toAct;
  hand.pileTakeable_ = view.pileTakeable;
  hand.phase_ = view.phase;
  if (view.phase == Phase::Discard) {
    // The view names the card only to its own seat; the other seat's turn has none to keep back.
    hand.justTaken_ = view.toAct == view.seat ? view.justTaken : kNoCard;
    // Works out `turnEnd_`, which the view does not supply here; `justTaken_` has to be set
    // before, as it limits what may be thrown.
    hand.BeginDiscard(view.toAct);
  }
  return hand;
}

// Judges a hand in its discard phase: the seat's arrangement puts the unmatched cards in the last
// group, and that group decides both what may be thrown and how the hand may end.
TurnEnd TurnEndOf(CardMask hand, CardId justTaken) {
  // Asked every turn, so on masks alone: no card object is touched.
  Player& player = TheScratch().seats[0];
  TurnEnd turnEnd;
  turnEnd.deadwood = player.ArrangeMask(hand);
  const CardMask last = player.bestSortList[player.bestSortList.size() - 1];
  // No deadwood means the last group is a meld (or empty): nothing may be thrown.
  turnEnd.discardable = turnEnd.deadwood == 0 ? 0 : last & ~BitOf(justTaken);
  // Big gin when nothing is left over, as the seat's CanBigGin.
  turnEnd.ending = turnEnd.deadwood == 0                                        ? Ending::BigGin
                   : Player::CanGinWith(last, turnEnd.deadwood)                 ? Ending::Gin
                   : Player::CanKnockWith(last, turnEnd.deadwood, kKnockLimit)  ? Ending::Knock
                                                                                : Ending::None;
  turnEnd.biggestDeadwood = static_cast<CardId>(Player::BiggestDeadwoodBit(last));
  return turnEnd;
}

// At most one ending is offered, after the discards. With big gin no discard is legal, so it is
// the only entry.
ActionList ActionsOf(Phase phase, bool stockLeft, bool pileTakeable, const TurnEnd& turnEnd) {
  ActionList list;
  const auto add = [&list](ActionKind kind, CardId card = kNoCard) {
    list.items[static_cast<size_t>(list.size++)] = {kind, card};
  };
  switch (phase) {
    case Phase::Offer:
      add(ActionKind::TakeOffer);
      add(ActionKind::PassOffer);
      break;
    case Phase::Draw:
      if (stockLeft) add(ActionKind::DrawStock);
      if (pileTakeable) add(ActionKind::TakePile);
      break;
    case Phase::Discard:
      for (CardMask left = turnEnd.discardable; left != 0; left &= left - 1)
        add(ActionKind::Discard, static_cast<CardId>(cardmask::Lowest(left)));
      if (turnEnd.ending == Ending::Knock) add(ActionKind::Knock);
      if (turnEnd.ending == Ending::Gin) add(ActionKind::Gin);
      if (turnEnd.ending == Ending::BigGin) add(ActionKind::BigGin);
      break;
    case Phase::Ended:
      break;
  }
  return list;
}

// Swaps one seat's cards and the order of the stock, leaving the counts, the pile, the other hand
// and the turn alone. `stock` must hold `stockCount_` cards.
void Hand::Redeal(int32_t seat, CardMask cards, const CardId* stock) {
  hands_[seat] = cards;
  for (int32_t i = 0; i < stockCount_; ++i) order_[static_cast<size_t>(i)] = stock[i];
  // The arrangement the discard phase keeps is the seat's to act: worked out again for its cards.
  if (phase_ == Phase::Discard && toAct_ == seat) BeginDiscard(seat);
}

ActionList Hand::LegalActions() const {
  return ActionsOf(phase_, stockCount_ > 0, pileTakeable_, turnEnd_);
}

// Answers from the same state as `LegalActions`, without building the list.
bool Hand::IsLegal(const Action& action) const {
  switch (action.kind) {
    case ActionKind::TakeOffer:
    case ActionKind::PassOffer: return phase_ == Phase::Offer;
    case ActionKind::DrawStock: return phase_ == Phase::Draw && stockCount_ > 0;
    case ActionKind::TakePile: return phase_ == Phase::Draw && pileTakeable_;
    case ActionKind::Discard:
      return phase_ == Phase::Discard && cardmask::Has(turnEnd_.discardable, action.card);
    case ActionKind::Knock: return phase_ == Phase::Discard && turnEnd_.ending == Ending::Knock;
    case ActionKind::Gin: return phase_ == Phase::Discard && turnEnd_.ending == Ending::Gin;
    case ActionKind::BigGin: return phase_ == Phase::Discard && turnEnd_.ending == Ending::BigGin;
  }
  return false;
}

bool Hand::Apply(const Action& action) {
  // A refused action leaves the hand untouched.
  if (!IsLegal(action)) return false;
  const int32_t seat = toAct_;
  switch (action.kind) {
    case ActionKind::TakeOffer:
    case ActionKind::TakePile: TakeTop(seat); break;
    case ActionKind::PassOffer:
      passed_[seat] = true;
      // The first pass only moves the offer across. After the second the pile card is closed, so
      // the beginner has to draw from the stock.
      if (seat == first_) {
        toAct_ = 1 - seat;
      } else {
        pileTakeable_ = false;
        BeginDraw(first_);
      }
      break;
    case ActionKind::DrawStock:
      hands_[seat] |= Bit(order_[--stockCount_]);
      pileTakeable_ = false;
      // A card from the stock may be thrown straight back, unlike one from the pile, so none is
      // marked. This must precede `BeginDiscard`, which reads the mark.
      justTaken_ = kNoCard;
      BeginDiscard(seat);
      break;
    case ActionKind::Discard:
      Throw(seat, action.card);
      // Set before `BeginDraw`, whose test for a drawn hand reads it.
      pileTakeable_ = true;
      BeginDraw(1 - seat);
      break;
    case ActionKind::Knock: End(Ending::Knock, seat); break;
    case ActionKind::Gin: End(Ending::Gin, seat); break;
    case ActionKind::BigGin: End(Ending::BigGin, seat); break;
  }
  return true;
}

void Hand::TakeTop(int32_t seat) {
  const CardId card = pile_[--pileSize_];
  hands_[seat] |= Bit(card);
  tookFromPile_[seat] |= Bit(card);
  // Marked before `BeginDiscard` so that the card just picked up is left out of the discards.
  justTaken_ = card;
  pileTakeable_ = false;
  BeginDiscard(seat);
}

void Hand::BeginDraw(int32_t seat) {
  phase_ = Phase::Draw;
  toAct_ = seat;
  justTaken_ = kNoCard;
  // The human needs three stock cards to start a turn: with two left the hand is drawn, even if
  // the pile could be taken. The other seat is stopped only when it has nothing at all to take.
  const bool drawn = seat == kHuman ? stockCount_ < 3 : stockCount_ == 0 && !pileTakeable_;
  if (drawn) End(Ending::Drawn, -1);
}

void Hand::BeginDiscard(int32_t seat) {
  phase_ = Phase::Discard;
  toAct_ = seat;
  turnEnd_ = TurnEndOf(hands_[seat], justTaken_);
}

void Hand::Throw(int32_t seat, CardId card) {
  hands_[seat] &= ~Bit(card);
  pile_[pileSize_++] = card;
  threw_[seat] |= Bit(card);
  outCount_[seat] += 1;
  justTaken_ = kNoCard;
}

void Hand::End(Ending ending, int32_t ender) {
  // The ender still holds eleven cards; the costliest unmatched one goes before the arranging
  // below, so ten are scored. Big gin keeps all eleven.
  if (ending == Ending::Knock || ending == Ending::Gin) Throw(ender, turnEnd_.biggestDeadwood);
  phase_ = Phase::Ended;
  pileTakeable_ = false;
  // Clears the choices of the last turn, so none of them outlives the hand.
  turnEnd_.discardable = 0;
  turnEnd_.ending = Ending::None;

  HandResult result;
  result.ending = ending;
  result.ender = ender;
  // Seat 0 of the scratch arranges the ender (or the human, for a drawn hand).
  const int32_t knocker = ender < 0 ? kHuman : ender;
  const int32_t defender = 1 - knocker;
  Scratch& scratch = TheScratch();
  const Player& knockerSeat = scratch.Arrange(0, hands_[knocker]);
  Player& defenderSeat = scratch.Arrange(1, hands_[defender]);
  if (ending == Ending::Knock) {
    const auto laidOff = knockerSeat.CheckLayOff(defenderSeat.GetDeadwoodCard());
    // Laid-off cards leave the defender before the deadwood is read below, so they cost nothing.
    // Only a knock allows this; after gin or big gin the defender's full deadwood counts.
    defenderSeat.RemoveDeadwood(laidOff);
    result.laidOff = MaskOf(laidOff);
  }
  result.deadwood[knocker] = knockerSeat.curDeadwook;
  result.deadwood[defender] = defenderSeat.curDeadwook;
  if (ending != Ending::Drawn) {
    const int32_t knockerDeadwood = result.deadwood[knocker];
    const int32_t defenderDeadwood = result.deadwood[defender];
    result.winner = knocker;
    bool undercut = false;
    if (ending == Ending::Knock) {
      result.points = std::abs(defenderDeadwood - knockerDeadwood);
      // A tie counts as an undercut. Knocker 5 against 16 gives the knocker 11; knocker 7 against
      // 4 gives the defender 3; 7 against 7 gives the defender 0, each before the bonus.
      undercut = defenderDeadwood <= knockerDeadwood;
      if (undercut) result.winner = defender;
    } else {
      result.points = defenderDeadwood;
    }
    result.bouns = ending == Ending::BigGin ? HandBonus::BIGGIN
                   : ending == Ending::Gin  ? HandBonus::GIN
                   : undercut               ? HandBonus::UNDERCUT
                                            : HandBonus::NO;
    result.points += HandBonus::BounsPoints(result.bouns);
  }
  result_ = result;
}

}  // namespace model
