// Intent: Adaptive's play: the table's own seat (`Player`) deciding at a band, asked through a
// seat's view, so a level chosen through `Choose` plays exactly as the table's computer does.
//
// Rules kept: the decisions are the seat's own, asked in the table's order: at the offer
// `NeedPass`; at the draw the pile card when `NeedCard`, else the stock; at the end of the turn
// big gin, gin, a knock when `CanKnock` and `NeedKnock` (after more than `minOutCount` discards),
// else `GetOutCard`. Each thread arranges on a scratch seat of its own.
#pragma once

#include "opponent/opponent.h"

namespace opponent {

model::Action ChooseAtBand(const model::SeatView& view, const GameSituation& game, Band band);

}  // namespace opponent
