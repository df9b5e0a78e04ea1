// Intent: the fixed levels Easy, Medium and Hard as one greedy player set apart by how much of the
// view it reads and how carefully it weighs a choice, so the three stay far apart in strength
// and each stays easy to explain.
//
// Rules kept:
// - Easy plays like a beginner: it weighs only the deadwood in hand, takes a pile card only when
//   it makes a meld with cards not yet melded (and overlooks one now and then), sometimes throws
//   the second-best card, and knocks the moment it may.
// - Medium is sound and greedy: it weighs the draws to come, takes a pile card that ends in a meld
//   once the melds are arranged again, and knocks the moment it may.
// - Hard plays as Medium but weighs the draws to come in full and remembers every card seen: it
//   counts on drawing only unseen cards and avoids throwing what the other seat is collecting.
//   It knocks from its first turn while a knock is unlikely to be undercut: at the limit early,
//   lower as the other seat's discards mount, and late in the hand it plays for gin.
// - Every level always goes big gin or gin when it may, takes a pile card that lets it, and never
//   throws a card of its melds.
// - Chance enters only through `seed`.
#pragma once

#include "opponent/opponent.h"

namespace opponent {

model::Action ChooseAtLevel(const model::SeatView& view, const GameSituation& game, Level level,
                            uint64_t seed);

}  // namespace opponent
