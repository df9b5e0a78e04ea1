// Intent: what a new player is told in the first hand and how often: one coach mark at each step
// of a turn (the first card's offer, draw, discard, knock) until that step has been done once,
// and a one-line reason under a tap that cannot act, the first few times only. Both are kept in the store, so neither
// comes back in a later run; Help's "Show the tips again" forgets the marks seen.
//
// Rules kept:
// - A mark is due while its bit is clear in Setting::CoachMarksSeen; `MarkSeen` sets it for good.
// - `TakeTapNotice` says yes kTapNotices times in the life of the store, then never again; the
//   shake that goes with a tap that cannot act is not counted and always shows.
#pragma once

#include <cstdint>

#include "records/setting.h"

namespace records {

enum class CoachMark : uint8_t { Offer, Draw, Discard, Knock };
inline constexpr CoachMark kCoachMarks[] = {CoachMark::Offer, CoachMark::Draw, CoachMark::Discard,
                                            CoachMark::Knock};

// The words of a mark, as the player reads them.
const char* CoachText(CoachMark mark);
bool MarkDue(const Setting& settings, CoachMark mark);
void MarkSeen(const Setting& settings, CoachMark mark);
// Every mark is due again (Help's "Show the tips again").
void ShowMarksAgain(const Setting& settings);

// Taps that do nothing, each with the line that says why.
enum class DeadTap : uint8_t { MeldedCard, StockOnOffer };
const char* DeadTapLine(DeadTap tap);

inline constexpr int32_t kTapNotices = 3;
// Whether this tap's line should show, counting it when it does.
bool TakeTapNotice(const Setting& settings);

}  // namespace records
