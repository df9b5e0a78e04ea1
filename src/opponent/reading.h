// Intent: what the fixed levels read from their seat's view: which cards the other seat surely
// holds, which may still be drawn, how much the draws to come may lower a hand's deadwood, and
// how likely a thrown card is to help the other seat.
//
// Rules kept:
// - A seen card (held, thrown or taken from the pile) that is neither in the seat's hand nor in
//   the pile is in the other hand: cards never go back into the stock.
// - A level that remembers counts on drawing only the unseen cards; one that does not, on every
//   card outside its hand and the pile.
// - Everything here reads the view alone and keeps nothing.
#pragma once

#include <cstdint>

#include "model/seat_view.h"

namespace opponent {

struct Reading {
  CardMask own = 0;
  CardMask pile = 0;
  // Cards the other seat is known to hold.
  CardMask otherHolds = 0;
  // Cards the other seat let go: thrown, or the face-up card it passed on.
  CardMask otherRefused = 0;
  // The cards the seat counts on drawing.
  CardMask live = 0;
  // Cards in the other hand that are not known: what a live card's chance of being there rests on.
  int32_t otherUnknown = 0;
};

Reading Read(const model::SeatView& view, bool remembers);

// A card's deadwood value: min(rank, 10).
int32_t ValueOf(model::CardId card);

// A hand between turns: its deadwood and its deadwood cards, arranged as the rules arrange it.
struct Shape {
  int32_t deadwood = 0;
  CardMask loose = 0;
};
Shape ShapeOf(CardMask hand);

// The deadwood a hand of eleven cards keeps after throwing its biggest deadwood card.
int32_t DeadwoodAfterThrow(CardMask hand);

// The mean fall in deadwood that one more card among `live` brings a hand of ten, each card
// equally likely, throwing the biggest deadwood card after; `ginBonus` is added for a draw that
// leaves no deadwood.
double DrawGain(CardMask hand, const Shape& shape, CardMask live, double ginBonus);

// How likely the other seat is to take `card` into a meld, 0 to 1.
double Danger(model::CardId card, const Reading& reading);

}  // namespace opponent
