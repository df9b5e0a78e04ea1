// Intent: a fast, sound-enough way for both seats to play a hand to its end, so the Expert can
// play thousands of guessed hands out within one decision.
//
// Rules kept: the choice reads only what the seat to act may know (its own cards, the pile, what
// each seat took from the pile and threw); it is deterministic; it takes a pile card only when
// the card lands in a meld, throws the loosest high card of its deadwood (a card that could still
// make a meld counts less loose, one beside the other seat's kept pile cards more dangerous, one
// beside the other seat's throws safer), and ends the hand whenever the rules let it.
#pragma once

#include "model/hand.h"

namespace opponent {

model::Action PlayoutChoice(const model::Hand& hand);
// Plays `hand` to its end with PlayoutChoice for both seats.
void PlayOut(model::Hand& hand);

}  // namespace opponent
