// Intent: the measures of a hand laid out on the table, shared by the row of a hand in play and
// the columns of the showdown, so both line up on the same edges.
//
// Rules kept:
// - The table is 10.8 world units wide whatever the screen. The outermost cards keep a margin of
//   Player::startDis from its edges, so the centres of the outer slots (and of the first column
//   and the right edge of the showdown) are at -4.0 and +4.0.
// - A meld group is a set or a run; only the last group of an arrangement can be anything else.
#pragma once

#include <vector>

#include "cards/card.h"
#include "cards/player.h"

namespace handlayout {

constexpr float kHalfTable = 5.4f;
constexpr float kLeftX = Player::startDis - kHalfTable + Card::CardWidth * 0.5f;
constexpr float kRightX = kHalfTable - Player::startDis - Card::CardWidth * 0.5f;
// The human's melds sit this far below the hand line, so the deadwood stands out above them.
constexpr float kMeldDrop = 0.48f;

inline bool IsMeld(const std::vector<Card*>& group) {
  return Player::IsSuit(group) || Player::IsRank(group);
}

}  // namespace handlayout
