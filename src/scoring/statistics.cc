/*
 * Reads the stored counters into display rows and resets them. The played and won counts are read
 * first, because the count rows and the ratio rows are both made from the same adjusted numbers.
 */
#include "scoring/statistics.h"

namespace scoring {

std::array<ScoreRow, kScoreRows> ReadScoreRows(const Setting& settings) {
  const int32_t gamesPlayed = settings.Get(Setting::RecordGamePlayed);
  // A store holding 3 wins but 0 games played yields 0 here, so the won row and the ratio agree.
  const int32_t gamesWon = gamesPlayed > 0 ? settings.Get(Setting::RecordGameWon) : 0;
  const int32_t handsPlayed = settings.Get(Setting::RecordHandsPlayed);
  const int32_t handsWon = handsPlayed > 0 ? settings.Get(Setting::RecordHandsWon) : 0;
  const auto stored = [&settings](Score row, const StoreKey& key) {
    return ScoreRow{kScoreTitles[row], key.text, settings.Get(key), false};
  };
  const auto counted = [](Score row, const char* key, int32_t value, bool isRatio) {
    return ScoreRow{kScoreTitles[row], key, value, isRatio};
  };
  // Position in this list is the row's index, while each title comes from the `Score` passed in; a
  // reordered line would put a value in another row's place for callers that index by `Score`.
  return {{
      stored(HighScore, Setting::RecordHighScore),
      counted(GamesPlayed, Setting::RecordGamePlayed.text, gamesPlayed, false),
      counted(GamesWon, Setting::RecordGameWon.text, gamesWon, false),
      counted(GamesWinRatio, "games_win_ratio", records::WinRatio(gamesWon, gamesPlayed), true),
      stored(LongestWinStreak, Setting::RecordLongestWinStreak),
      counted(HandsPlayed, Setting::RecordHandsPlayed.text, handsPlayed, false),
      counted(HandsWon, Setting::RecordHandsWon.text, handsWon, false),
      counted(HandsWinRatio, "hands_win_ratio", records::WinRatio(handsWon, handsPlayed), true),
      stored(Gins, Setting::RecordGins),
      stored(BigGins, Setting::RecordBigGins),
      stored(Undercuts, Setting::RecordUndercuts),
  }};
}

void ResetStatistics(const Setting& settings) {
  // Defaults are written key by key instead of removing the keys, so later reads find explicit
  // values.
  for (const StoreKey& key : Setting::StatisticKeys) settings.Set(key, key.defaultValue);
}

}  // namespace scoring
