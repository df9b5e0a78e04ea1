/*
 * Supplies the wording of tips and of dead taps, and keeps in the settings what has been shown.
 * Marks share one integer as bits, while tap notices are a plain count.
 */
#include "records/coach_marks.h"

namespace records {

namespace {
// Offer is 1, Draw 2, Discard 4, Knock 8. The bits are stored, so reordering the enum would change
// what saved values mean.
int32_t Bit(CoachMark mark) { return 1 << static_cast<int>(mark); }
}  // namespace

const char* CoachText(CoachMark mark) {
  switch (mark) {
    case CoachMark::Offer:
      return "Tap the face-up card to take it, or Pass";
    case CoachMark::Draw:
      return "Tap the deck or the face-up card";
    case CoachMark::Discard:
      return "Tap a card to raise it, tap again to throw it";
    case CoachMark::Knock:
      return "Tap Knock to end the hand now";
  }
  return "";
}

bool MarkDue(const Setting& settings, CoachMark mark) {
  return (settings.Get(Setting::CoachMarksSeen) & Bit(mark)) == 0;
}

void MarkSeen(const Setting& settings, CoachMark mark) {
  // The OR keeps the other marks: 1 with Discard added becomes 5.
  settings.Set(Setting::CoachMarksSeen, settings.Get(Setting::CoachMarksSeen) | Bit(mark));
}

void ShowMarksAgain(const Setting& settings) { settings.Set(Setting::CoachMarksSeen, 0); }

const char* DeadTapLine(DeadTap tap) {
  switch (tap) {
    case DeadTap::MeldedCard:
      return "Melded cards stay in your hand";
    case DeadTap::StockOnOffer:
      return "Take the face-up card or Pass";
  }
  return "";
}

bool TakeTapNotice(const Setting& settings) {
  const int32_t shown = settings.Get(Setting::TapNoticesShown);
  // Counts 0, 1 and 2 let the line show; from 3 on nothing more is written.
  if (shown >= kTapNotices) return false;
  settings.Set(Setting::TapNoticesShown, shown + 1);
  return true;
}

}  // namespace records
