// Intent: the player's lifetime record as the statistics screen and `gin-rummy stats` show it:
// eleven rows, each a title and a value read from the store, and the one way to erase them.
//
// Rules kept:
// - A win ratio is `WinRatio` (record_rules.h), the reckoning the analytics share.
// - Nothing is divided by zero: with nothing played the won row shows 0 and the ratio 0%.
// - Erasing writes every statistic back to its default in the store's order of keys, the streak
//   flag to 1 and every other one to 0, so the next won game begins a streak of 1.
// Main thread only; reads and writes go through the `Setting` binding handed in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/record_rules.h"
#include "records/setting.h"

namespace scoring {

// The rows of the statistics screen, by their place on it.
enum Score : int32_t {
  HighScore = 0,
  GamesPlayed = 1,
  GamesWon = 2,
  GamesWinRatio = 3,
  LongestWinStreak = 4,
  HandsPlayed = 5,
  HandsWon = 6,
  HandsWinRatio = 7,
  Gins = 8,
  BigGins = 9,
  Undercuts = 10,
};
inline constexpr size_t kScoreRows = 11;

// Each row's title, indexed by `Score`.
inline constexpr std::array<const char*, kScoreRows> kScoreTitles = {
    "High Score", "Games Played", "Games Won", "Games WinRatio", "Longest Win Streak",
    "Hands Played", "Hands Won", "Hands Win Ratio", "Gins", "Big Gins", "Undercuts"};

struct ScoreRow {
  const char* title;
  // The store key the row shows, or a ratio's own name ("games_win_ratio", "hands_win_ratio").
  const char* key;
  int32_t value;    // as shown: a ratio in whole percent
  bool isRatio;     // shown with a "%"
  std::string Text() const { return std::to_string(value) + (isRatio ? "%" : ""); }
};

// The eleven rows as `settings`' store holds them now, indexed by `Score`.
std::array<ScoreRow, kScoreRows> ReadScoreRows(const Setting& settings);

// Erases the record (the statistics screen's delete).
void ResetStatistics(const Setting& settings);

}  // namespace scoring
