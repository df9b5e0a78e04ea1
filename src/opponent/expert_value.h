// Intent: what the end of a hand is worth to a seat in the game around it, so the Expert weighs
// a hand's points by what they do for the game: ten points matter little at 0 to 0 and decide
// everything at 95 to 95.
//
// Rules kept: the worth is the seat's chance of winning the game from the scores after the hand
// (the first to 100 wins it; the game bonus dwarfs any margin at the end, so the chance is what
// the points are for). The chances come from a table worked out once, with the next hands taken
// as even between the seats and their points spread as hands of sound play spread them.
#pragma once

#include <array>
#include <cstdint>

#include "model/hand.h"

namespace opponent {

// The chance that a seat at `own` points wins the game against one at `other`.
double GameChance(int32_t own, int32_t other);
// The worth to `seat` of the hand's result from `scores` before it.
double HandWorth(const model::HandResult& result, int32_t seat,
                 const std::array<int32_t, model::kSeats>& scores);

}  // namespace opponent
