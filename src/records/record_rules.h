// Intent: the lifetime record as it can be true, and the one reckoning of a win ratio that every
// reader of the record shares (the statistics screen, `gin-rummy stats` and the analytics).
//
// Rules kept:
// - A count never passes the 32-bit top: one more than 2,147,483,647 stays 2,147,483,647.
// - A record that cannot be true is read as the nearest one that can, with one log line for each
//   value changed: no count below 0, the streak flag 0 or 1, no games won or lost above games
//   played, no hands won above hands played (the part is lowered to its whole: a record never
//   claims more than was played).
// - A win ratio is worked out as the screen always has: q = won x 10000 / played in 32-bit
//   floating point, truncated; r = q / 100 in 32-bit floating point; the ratio is r rounded to the
//   nearest integer, a value halfway between two going to the even one (12.5 -> 12, 37.5 -> 38).
//   It is a share of what was played, so always 0 to 100; 0 with nothing played.
// - The computer's band in Adaptive follows the record: the weakest (0, 0) until the player has
//   played 5 games and 30 hands, then a band by the share of games won, each band from its lower
//   bound: 20% (0, 2), 25% (2, 2), 30% (2, 4), 35% (4, 4), 40% (4, 6), 45% (6, 6), 50% (6, 8),
//   55% (8, 8). The better the player, the stronger the computer, its knock mode rising half a
//   band before its taking score.
#pragma once

#include <cstdint>

#include "engine/store.h"

class Setting;

namespace records {

// Whole percent of `won` in `played`; 0 when nothing was played.
int32_t WinRatio(int32_t won, int32_t played);

// `count` + 1, held at the 32-bit top.
int32_t CountedOnce(int32_t count);

// The table's `AIScore` and `AIMode`, each 0, 2, 4, 6 or 8.
struct RecordBand {
  int32_t aiScore = 0;
  int32_t aiMode = 0;
  bool operator==(const RecordBand&) const = default;
};

// The band Adaptive plays the next game at, from the record so far.
RecordBand AdaptiveBand(int32_t gamesPlayed, int32_t handsPlayed, int32_t gamesWon);
// The same from the record `settings` holds.
RecordBand AdaptiveBand(const Setting& settings);

// Writes the nearest true record into `store` where the one it holds cannot be true.
void MakeRecordTrue(engine::Store& store);

}  // namespace records
