// Intent: a fast, sound-enough way for both seats to play a hand to its end, so the Expert can
// play thousands of guessed hands out within one decision.
//
// Rules kept: the choice reads the hand as the seat to act holds it and nothing hidden from that
// seat beyond what a playout on a guessed hand already is; it is deterministic; it takes a pile
// card only when the card lands in a meld, throws the loosest high card of its deadwood, and ends
// the hand whenever the rules let it.
#pragma once

#include "model/hand.h"

namespace opponent {

model::Action PlayoutChoice(const model::Hand& hand);
// Plays `hand` to its end with PlayoutChoice for both seats.
void PlayOut(model::Hand& hand);

}  // namespace opponent
