// Intent: the measures of a hand laid out on the table, shared by the row of a hand in play, the
// columns of the showdown and the deal, so all of them line up on the same edges.
//
// Rules kept:
// - The hands lie across a table 10.8 world units wide. The outermost cards keep a margin of
//   kEdgeMargin from its edges, so the centres of the outer slots (and of the first column and
//   the right edge of the showdown) are at -4.0 and +4.0.
#pragma once

#include "cards/card.h"

namespace handlayout {

constexpr float kHalfTable = 5.4f;
// Margin between the table's edge and the outer edge of the outermost card of a hand.
constexpr float kEdgeMargin = 0.15f;
constexpr float kLeftX = kEdgeMargin - kHalfTable + Card::CardWidth * 0.5f;
constexpr float kRightX = kHalfTable - kEdgeMargin - Card::CardWidth * 0.5f;
// The human's melds sit this far below the hand line, so the deadwood stands out above them.
constexpr float kMeldDrop = 0.48f;

}  // namespace handlayout
