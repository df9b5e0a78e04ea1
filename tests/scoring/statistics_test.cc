/*
 * Checks the figures of the statistics screen, from raw store keys to displayed text. The fixture
 * gives each test an empty memory store with settings on top of it. Tests write keys straight into
 * the store, then either read the rows back as text or run the reset and the end-of-game update
 * and look at the raw keys again. The ratio function is tested alone, since it needs no store.
 */
#include "scoring/statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/score_figures.h"

namespace {

class StatisticsTest : public ::testing::Test {
 protected:
  // Declared before the settings, which are built from it and so must be constructed later and
  // destroyed earlier.
  engine::MemoryStore store;
  Setting settings{store};
};

TEST(WinRatio, RoundsInSinglePrecisionWithHalvesToEvenAndStaysWithin0To100) {
  struct Case {
    const char* name;
    int32_t won, played, percent;
  };
  // Halves go to the even neighbour: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38. Counts
  // outside the sensible range are pinned to 0 or 100.
  const Case cases[] = {
      {"a third", 1, 3, 33},          {"an eighth: 12.5 goes down", 1, 8, 12},
      {"three eighths: 37.5 up", 3, 8, 38}, {"all", 2, 2, 100},
      {"nothing played", 0, 0, 0},    {"two thirds", 2, 3, 67},
      {"none won", 0, 5, 0},
      {"a share of the largest counts", 2147483646, 2147483647, 100},
      {"more won than played is all played", 2000000000, 1, 100},
      {"won above played, both large", 2147483647, 5, 100},
      {"fewer than none won", -5, 4, 0},
      {"played below zero", 3, -2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(records::WinRatio(c.won, c.played), c.percent) << c.name;
}

TEST_F(StatisticsTest, AFreshRecordShowsZeroEverywhere) {
  for (const scoring::ScoreRow& row : scoring::ReadScoreRows(settings))
    EXPECT_EQ(row.Text(), row.isRatio ? "0%" : "0") << row.title;
}

TEST_F(StatisticsTest, RowsShowTheStoreInTheScreensOrder) {
  const std::pair<const char*, int32_t> stored[] = {
      {"high_score", 412},   {"games_played", 8},      {"games_won", 3},
      {"games_lost", 5},     {"hands_played", 3},      {"hands_won", 1},
      {"record_gins", 4},    {"record_big_gins", 2},   {"record_undercuts", 6},
      {"record_longest_win_streak", 7}};
  for (const auto& [key, value] : stored) store.SetInt(key, value);
  // The two percentages are derived from 3 of 8 and 1 of 3. The stored games_lost of 5 appears in
  // no row.
  const char* expected[scoring::kScoreRows] = {"412", "8", "3", "38%", "7", "3",
                                               "1",   "33%", "4", "2", "6"};
  const auto rows = scoring::ReadScoreRows(settings);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Text(), expected[i]) << rows[i].title;
  EXPECT_STREQ(rows[scoring::GamesWinRatio].title, "Games WinRatio");
  EXPECT_STREQ(rows[scoring::HandsWinRatio].key, "hands_win_ratio");
}

TEST_F(StatisticsTest, WonCountsShowZeroWhileNothingWasPlayed) {
  // A store edited by hand, or left half-reset, must not show wins with no games.
  store.SetInt("games_won", 4);
  store.SetInt("hands_won", 9);
  const auto rows = scoring::ReadScoreRows(settings);
  EXPECT_EQ(rows[scoring::GamesWon].Text(), "0");
  EXPECT_EQ(rows[scoring::GamesWinRatio].Text(), "0%");
  EXPECT_EQ(rows[scoring::HandsWon].Text(), "0");
  EXPECT_EQ(rows[scoring::HandsWinRatio].Text(), "0%");
}

TEST_F(StatisticsTest, ResetWritesEveryStatisticBackWithTheStreakFlagAtOne) {
  // Starting from 9 exposes a key the reset skips, and the -1 default below exposes one that is
  // missing.
  for (const StoreKey& key : Setting::StatisticKeys) store.SetInt(key.text, 9);
  store.SetInt("is_music_on", 0);
  scoring::ResetStatistics(settings);
  for (const StoreKey& key : Setting::StatisticKeys)
    EXPECT_EQ(store.GetInt(key.text, -1), key.text == std::string("record_is_streak_win") ? 1 : 0)
        << key.text;
  EXPECT_EQ(store.GetInt("is_music_on", -1), 0) << "the switches are not statistics";

  scoring::StoreFinalResult(settings, scoring::FinalResult::Won, 230);
  EXPECT_EQ(store.GetInt("record_win_streak", -1), 1) << "the next won game begins a streak";
  EXPECT_EQ(store.GetInt("record_longest_win_streak", -1), 1);
  EXPECT_EQ(store.GetInt("high_score", -1), 230);
}

}  // namespace
