// The figures a hand end sends to the analytics are the ones the statistics screen shows for the
// same record, including the ratios that a double would round the other way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenario_play.h"
#include "scoring/statistics.h"

namespace {

struct Figures {
  const char* name;
  int32_t handsPlayed, handsWon, gamesPlayed, gamesWon;  // before the hand
  bool humanWins;
  int32_t handPercent, gamePercent;  // sent after it
};

const Figures kFigures[] = {
    // 5,223 of 5,302 is 98.51 in single precision but 98.50 in double, which goes to even.
    {"a ratio single precision rounds up", 5301, 5222, 5302, 5223, true, 99, 99},
    {"an eighth: 12.5 goes to 12", 7, 1, 8, 1, false, 12, 12},
    {"nothing won", 2, 0, 0, 0, false, 0, 0},
};

TEST(RecordFigures, TheAnalyticsSendTheRatiosTheStatisticsScreenShows) {
  for (const Figures& c : kFigures) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.store.SetInt("hands_played", c.handsPlayed);
    rig.store.SetInt("hands_won", c.handsWon);
    rig.store.SetInt("games_played", c.gamesPlayed);
    rig.store.SetInt("games_won", c.gamesWon);
    rig.analytics.enabled = true;
    rig.Arrange(c.humanWins ? kHumanKnocksWithLayOff : kHumanKnocksUndercut);
    rig.StartGame();
    ASSERT_GE(TakeFaceUpAndPress(rig, rig.table.controls.btnKnock, "OnKnockBtn"), 0);
    FinishHand(rig);

    const auto rows = scoring::ReadScoreRows(Setting(rig.store));
    ASSERT_EQ(rows[scoring::HandsWinRatio].value, c.handPercent);
    ASSERT_EQ(rows[scoring::GamesWinRatio].value, c.gamePercent);
    const std::vector<std::string>& events = rig.analytics.events;
    const auto sent = [&events](const std::string& e) {
      return std::find(events.begin(), events.end(), e) != events.end();
    };
    EXPECT_TRUE(sent("hand_win_percent=" + std::to_string(c.handPercent)));
    EXPECT_TRUE(sent("game_win_percent=" + std::to_string(c.gamePercent)));
  }
}

}  // namespace
