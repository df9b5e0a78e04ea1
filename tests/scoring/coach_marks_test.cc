#include "records/coach_marks.h"

#include <gtest/gtest.h>

namespace {

using records::CoachMark;

TEST(CoachMarks, EachMarkIsDueUntilSeenAndAllComeBackWhenAskedFor) {
  engine::MemoryStore store;
  const Setting settings(store);
  records::MarkSeen(settings, CoachMark::Discard);
  EXPECT_TRUE(records::MarkDue(settings, CoachMark::Draw));
  EXPECT_FALSE(records::MarkDue(settings, CoachMark::Discard));
  EXPECT_TRUE(records::MarkDue(settings, CoachMark::Knock));
  for (CoachMark mark : records::kCoachMarks) records::MarkSeen(settings, mark);
  // Seen is kept in the store: a binding made later (the next run) reads it.
  for (CoachMark mark : records::kCoachMarks) EXPECT_FALSE(records::MarkDue(Setting(store), mark));
  records::ShowMarksAgain(settings);
  for (CoachMark mark : records::kCoachMarks) EXPECT_TRUE(records::MarkDue(settings, mark));
}

TEST(CoachMarks, TheLineUnderATapThatCannotActShowsTheFirstFewTimesOnly) {
  engine::MemoryStore store;
  const Setting settings(store);
  for (int32_t i = 0; i < records::kTapNotices; ++i) EXPECT_TRUE(records::TakeTapNotice(settings));
  EXPECT_FALSE(records::TakeTapNotice(settings));
  EXPECT_FALSE(records::TakeTapNotice(Setting(store)));
  // Asking the marks again is about the marks: the lines stay used up.
  records::ShowMarksAgain(settings);
  EXPECT_FALSE(records::TakeTapNotice(settings));
}

}  // namespace
