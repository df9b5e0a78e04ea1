// Intent: one hand of the game as rules alone, with no time in it: the deal, the stock, the
// pile, both hands, whose turn and what phase, the legal actions, applying one, and the ending
// with the hand's points as the table scores them. A caller that animates the hand (the table)
// asks the model what is legal and applies what happened; a caller that only thinks (a search, a
// playout) copies it and plays on.
//
// Rules kept:
// - Seat 0 is the human's, seat 1 the computer's; the rules differ by seat only where the table
//   does: the human's hand is drawn when its draw finds fewer than 3 cards in the stock, the
//   computer's only when it can neither draw nor take the pile.
// - The deal takes the deck's order as the table lays it (`order[0 .. stock-1]` is the stock, its
//   top last): ten pairs from the top, `first` first, then the face-up card onto the pile.
// - The face-up card is offered to `first`, then, if it passes, to the other seat; whoever takes
//   it discards next. When both pass the card stays on the pile, no longer to be taken, and
//   `first` draws from the stock.
// - A seat discards a card of its arrangement's deadwood (never a card of its melds) that it did
//   not take from the pile this turn. At the end of its turn it may instead end the hand with the
//   first that holds of big gin, gin and knock, as the seat's own tests (`Player`) judge them:
//   only one ending is ever offered. Knock and gin throw the biggest deadwood card first; big gin
//   throws nothing.
// - The ending is scored by the showdown of the cards library (lay-off onto the knocker's melds
//   after a knock, none after gin) and the hand bonuses (`HandBonus::BounsPoints`).
// - The state is plain values: copying a Hand forks it. Arrangements are worked out by a
//   per-thread scratch seat, never kept between calls but as the figures the next action needs.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card_mask.h"
#include "cards/hand_bonus.h"

namespace model {

struct SeatView;

// A card as its mask bit (card_mask.h): 4 * (rank - 1) + (suit - 1).
using CardId = int8_t;
constexpr CardId kNoCard = -1;
constexpr CardId IdOf(const Card& card) { return static_cast<CardId>(cardmask::BitOf(card)); }
constexpr int32_t kDeckSize = 52;
constexpr int32_t kSeats = 2;
constexpr int32_t kHuman = 0;
constexpr int32_t kComputer = 1;
// The highest deadwood a seat may knock with.
constexpr int32_t kKnockLimit = 10;

// The deck in the order the table's own deck starts in: spades ace to king, then hearts, clubs
// and diamonds.
using DeckOrder = std::array<CardId, kDeckSize>;
DeckOrder FreshDeck();

enum class Phase : uint8_t { Offer, Draw, Discard, Ended };

enum class ActionKind : uint8_t { TakeOffer, PassOffer, DrawStock, TakePile, Discard, Knock, Gin, BigGin };

struct Action {
  ActionKind kind = ActionKind::PassOffer;
  // The card thrown, for Discard only.
  CardId card = kNoCard;
  bool operator==(const Action&) const = default;
};

// The actions open to the seat to act; at most 11 discards and one ending.
struct ActionList {
  std::array<Action, 12> items{};
  int32_t size = 0;
  const Action* begin() const { return items.data(); }
  const Action* end() const { return items.data() + size; }
};

enum class Ending : uint8_t { None, Knock, Gin, BigGin, Drawn };

// What a seat holding `hand` may do at the end of its turn, having taken `justTaken` from the
// pile this turn (or kNoCard): the cards it may throw, its deadwood, the one ending offered, and
// the card a knock or gin throws.
struct TurnEnd {
  CardMask discardable = 0;
  int32_t deadwood = 0;
  Ending ending = Ending::None;
  CardId biggestDeadwood = kNoCard;
};
TurnEnd TurnEndOf(CardMask hand, CardId justTaken);

// The actions open in `phase` to the seat to act, given what that phase turns on.
ActionList ActionsOf(Phase phase, bool stockLeft, bool pileTakeable, const TurnEnd& turnEnd);

struct HandResult {
  Ending ending = Ending::None;
  // The seat that knocked or went gin or big gin; -1 for a drawn hand.
  int32_t ender = -1;
  // The seat that won the hand; -1 for a drawn hand.
  int32_t winner = -1;
  // What the winner adds to its game points, bonus included.
  int32_t points = 0;
  HandBonus::BOUNS bouns = HandBonus::NO;
  // Each seat's deadwood as scored: after the knocker's throw and the defender's lay-off.
  std::array<int32_t, kSeats> deadwood{};
  // The defender's cards laid off onto the knocker's melds.
  CardMask laidOff = 0;
};

class Hand {
 public:
  // Deals from `order` (the stock, its top last), `first` receiving first and offered first.
  void Deal(const DeckOrder& order, int32_t first);
  // The hand part-way through as `view` shows it, with a guess at what the view hides: the other
  // seat's cards and the stock (`view.stockCount` cards, bottom first). A search plays on from
  // here.
  static Hand Resume(const SeatView& view, CardMask otherHand, const CardId* stock);

  Phase phase() const { return phase_; }
  // The seat to act; after the ending the seat that would have acted.
  int32_t toAct() const { return toAct_; }
  int32_t first() const { return first_; }
  CardMask handOf(int32_t seat) const { return hands_[seat]; }
  int32_t stockCount() const { return stockCount_; }
  // The stock, bottom first (`stockCount()` cards).
  const CardId* stock() const { return order_.data(); }
  // The pile, bottom first.
  const CardId* pile() const { return pile_.data(); }
  int32_t pileSize() const { return pileSize_; }
  // The pile's top may be taken now (offered, or thrown by the other seat in its last turn).
  bool pileTakeable() const { return pileTakeable_; }
  // The card the seat to act took from the pile this turn, which it may not throw.
  CardId justTaken() const { return justTaken_; }
  // What each seat did in the open: took from the pile, threw, passed on the face-up card.
  CardMask tookFromPile(int32_t seat) const { return tookFromPile_[seat]; }
  CardMask threw(int32_t seat) const { return threw_[seat]; }
  bool passedFirstCard(int32_t seat) const { return passed_[seat]; }
  // Discards made by the seat in this hand (the computer's knock waits on it).
  int32_t outCount(int32_t seat) const { return outCount_[seat]; }
  // In the discard phase: the cards the seat may throw, and the seat's deadwood as it holds.
  CardMask discardable() const { return turnEnd_.discardable; }
  int32_t deadwood() const { return turnEnd_.deadwood; }
  // In the discard phase: the ending offered to the seat, or Ending::None.
  Ending endingOffered() const { return turnEnd_.ending; }
  const HandResult& result() const { return result_; }

  // Gives `seat` the cards `cards` and lays `stock` (bottom first, `stockCount()` cards) as the
  // stock, all else kept: when the cards are the ones `seat` and the stock held, the hand differs
  // from this one only in what the other seat cannot see.
  void Redeal(int32_t seat, CardMask cards, const CardId* stock);

  ActionList LegalActions() const;
  bool IsLegal(const Action& action) const;
  // Applies a legal action and returns true; an illegal one changes nothing and returns false.
  bool Apply(const Action& action);

 private:
  void TakeTop(int32_t seat);
  void BeginDraw(int32_t seat);
  void BeginDiscard(int32_t seat);
  void Throw(int32_t seat, CardId card);
  void End(Ending ending, int32_t ender);

  DeckOrder order_{};
  int32_t stockCount_ = 0;
  std::array<CardId, kDeckSize> pile_{};
  int32_t pileSize_ = 0;
  std::array<CardMask, kSeats> hands_{};
  std::array<CardMask, kSeats> tookFromPile_{};
  std::array<CardMask, kSeats> threw_{};
  std::array<bool, kSeats> passed_{};
  std::array<int32_t, kSeats> outCount_{};
  Phase phase_ = Phase::Ended;
  int32_t first_ = kHuman;
  int32_t toAct_ = kHuman;
  bool pileTakeable_ = false;
  CardId justTaken_ = kNoCard;
  // The seat's arrangement as the discard phase needs it.
  TurnEnd turnEnd_;
  HandResult result_;
};

}  // namespace model
