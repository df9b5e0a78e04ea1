// Intent: one seat's hand as it lies on the table: the row along its hand line, the cards that
// fly in and out, the meld markers, which of the human's cards may be picked up, and the columns
// of the showdown. The seat itself (cards/player.h) holds the cards and the rules; this lays
// them out and is the only thing that moves them while they are in the hand.
//
// Rules kept:
// - Every change re-evaluates the hand first, so the seat's arrangement always describes its
//   cards, and is then laid out from that arrangement.
// - The row runs from x = -4.0 to +4.0 whatever the count: the step between slots shrinks as
//   cards come in (8/9 for ten cards, 0.8 for eleven). Every card glides to its slot in 0.3 s.
// - The human's row follows the arrangement: melds first, lowered below the hand line, then the
//   deadwood on the line; the seat's handCard keeps the order the cards arrived in. The
//   computer's handCard is re-sorted by key at every layout and lies face down in that order.
// - Drawing orders: the human's slot k has 200 + 2k (the right card on top), the computer's
//   220 - 2k (the left card on top); even steps leave room for each card's shadow and marker.
// - A deadwood card loses its marker at once; meld markers follow later (0.7 s after a draw from
//   the stock, when the drawn card has landed; 0.3 s after any other change). Every scheduled
//   refresh runs, each with the arrangement of the moment it runs; none cancels another.
// - Only deadwood cards are ever made pickable, and only by Active().
// - The showdown lays melds out as columns from x = -4.0, a card width and a gap apart; a meld
//   longer than a column holds is split into sub-columns 0.7 apart, the last ones full. The
//   human's columns grow upward from below the hand line, the computer's downward from
//   `columnDrop` below its own; the deadwood fans leftward from the right edge, 0.7 apart, and
//   stays there: columns that grow past its fan's start with lay-offs close up to end there.
//   Showing a hand is two steps: every card gathers at its column's base, then spreads.
// - The measures that follow the screen (hand line, column drop, column size and steps) are set
//   by the table from its layout and may change between two calls: each call lays out with the
//   measures of that moment, and Relayout() puts the cards where those measures place them now.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/card.h"
#include "cards/player.h"
#include "engine/math.h"

namespace engine {
class Node;
}  // namespace engine

class SeatLayout {
 public:
  // `seat` outlives the layout; refreshes scheduled for it refer to it, so it is neither copied
  // nor moved.
  explicit SeatLayout(Player& seat) : seat_(seat) {}
  SeatLayout(const SeatLayout&) = delete;
  SeatLayout& operator=(const SeatLayout&) = delete;

  // ---- the hand in play
  // Empties the seat for a new deal.
  void Reset();
  // Where the deal puts the seat's card number `i` (from 0): ten slots from the seat's own end.
  engine::Vec3 DealSlot(int32_t i) const;
  // Arranges and lays out the whole hand once the deal is out.
  void SortCard();
  // The human's and the computer's rows, each after a fresh evaluation.
  void SortMyCard();
  void SortHandCard();
  // A card drawn from the stock flies into its slot.
  void InsertDeskCard(Card* card);
  // A card taken from the discard pile: greyed, and not to be discarded this turn.
  void InsertCard(Card* card);
  // Takes `card` out of the hand (the table moves it to the pile) and lays out the rest.
  void OutCard(Card* card);
  // Meld markers from the arrangement as it is now.
  void UpdateFlag();
  // The slot of `card` in the human's arranged row, its index in `retIndex`; (0, 0, 0) with
  // `retIndex` untouched when the card is not in the hand.
  engine::Vec3 GetCardPosition(const Card* card, int32_t& retIndex) const;
  // The human may pick a deadwood card / no card at all.
  void Active();
  void Inactive();

  // ---- the showdown, read from the seat's arrangement, whose last group is the deadwood
  // Lays the hand open: melds as columns, the deadwood fanned from the right edge.
  void ShowCard();
  // On the knocker: lays its melds out again with the laid-off cards; its hand does not change.
  void InsertDeadwood(const std::vector<std::vector<Card*>>& deadwoods);
  // On the defender: takes the laid-off cards out of its deadwood and fans the rest again.
  void RemoveDeadwood(const std::vector<std::vector<Card*>>& deadwoods);

  // Puts every card of the hand where the measures of now place it, ending whatever motion it
  // was in first: the deal's slots while it is dealt, the row in play, or the columns once the
  // hand is shown (with the cards laid off onto them).
  void Relayout();

  // ---- measures, set by the table from its layout
  // y of the seat's hand line.
  float lineY = 0;
  // How far below the hand line the computer's showdown columns begin: a screen too short for
  // the felt under the hand starts them on the line itself.
  float columnDrop = Card::CardHeight * 0.5f + 0.3f;
  // Cards a showdown column holds before it splits, and the steps between them when shown and
  // after a lay-off.
  int32_t columnCapacity = 3;
  float showStep = 0.8f;
  float layOffStep = 0.9f;
  // A hidden node under the table that times the delayed marker refreshes; set by whoever
  // creates the layout. Without one (or outside a world) the refreshes are skipped.
  std::weak_ptr<engine::Node> timeObj;

  Player& seat() { return seat_; }
  const Player& seat() const { return seat_; }

 private:
  // What the hand on the table looks like: dealt but not yet arranged, arranged in a row, or
  // laid open.
  enum class Phase { Dealt, Row, Shown };

  bool IsMyself() const { return seat_.id == 0; }
  void ScheduleUpdateFlag(float delay);
  // The row of the arrangement just evaluated; `drawn` is the card just drawn, if any.
  void LayOutMyRow(const Card* drawn);
  void LayOutComputerRow(const Card* drawn);
  // The meld columns with `deadwoods` laid off onto them, each drawn in key order when
  // `reorder`, closed up when they would reach past the deadwood's fan; returns the x after the
  // last column.
  float LayOutColumns(const std::vector<std::vector<Card*>>& deadwoods, float step, float tween,
                      bool reorder);
  void FanDeadwood(float tween);
  // Where the showdown columns of this seat start.
  float ColumnBaseY() const;

  Player& seat_;
  Phase phase_ = Phase::Dealt;
  // The lists laid off onto this seat's melds in this hand, if any were.
  std::vector<std::vector<Card*>> laidOff_;
  // Expires with the layout, so a refresh still pending then does nothing, whichever of the
  // layout, its timer and the world goes first.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
