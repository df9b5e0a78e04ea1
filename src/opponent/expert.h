// Intent: the strongest level: a search over the cards the seat cannot see. It guesses the other
// seat's hand and the stock many times over, consistent with all the view has seen, plays each
// legal action out on every guess with a fast policy for both seats, and takes the action whose
// results are worth most to the game (expert_value.h).
//
// Rules kept:
// - It reads the view and the game only; the guesses stand in for everything hidden.
// - A fixed number of playouts per decision, so its time is bounded without a clock and the same
//   view, game and seed give the same action on every machine. The playouts go first to every
//   action alike, then more and more to the actions still ahead.
// - Single-threaded and stateless: nothing is kept between calls.
#pragma once

#include <cstdint>

#include "model/seat_view.h"
#include "opponent/opponent.h"

namespace opponent {

model::Action ChooseExpert(const model::SeatView& view, const GameSituation& game, uint64_t seed);

}  // namespace opponent
