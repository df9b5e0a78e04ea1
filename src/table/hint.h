// Intent: what the Expert would do now in the human's seat, for the hint control on the game
// screen: chosen from the human's view of the hand alone, so a hint never tells the human what
// the human could not know.
//
// Rules kept:
// - A hint is given only while the human is to act: at the first-card offer, the draw and the
//   discard; at any other moment there is none.
// - The hint is a legal action of the human's seat, and the same hand and game always give the
//   same hint.
// - Nothing is worked out until a hint is asked for, and nothing is kept between asks.
#pragma once

#include <optional>

#include "model/hand.h"
#include "opponent/opponent.h"

namespace hint {

std::optional<model::Action> HumanMove(const model::Hand& hand,
                                       const opponent::GameSituation& game);

}  // namespace hint
