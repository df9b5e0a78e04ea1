// The table as it stands after its first frame: where the hands, the stock, the badges and the
// counters lie for a screen's size and insets, the computer's strength from the stored record, and
// its name.
#include <gtest/gtest.h>

#include <algorithm>

#include "records/setting.h"
#include "table/table_waits.h"
#include "table_rig.h"

namespace {

struct LayoutCase {
  const char* name;
  int width, height;
  float insetTop, insetBottom;  // screen pixels
  float human, opponent, centre;
};

const LayoutCase kLayouts[] = {
    {"tall phone", 1080, 2340, 0, 0, -5.69f, 9.91f, 1.86f},
    {"tall phone with a notch", 1080, 2340, 100, 50, -5.19f, 8.91f, 1.61f},
    {"shorter phone", 1080, 1920, 0, 0, -3.59f, 7.81f, 1.86f},
    // Insets count in screen pixels: at half the width they weigh twice as much.
    {"small screen with a notch", 540, 1170, 50, 0, -5.69f, 8.91f, 1.36f},
};

TEST(Setup, LayoutFollowsTheScreenAndItsInsets) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    TableRig rig(c.width, c.height, c.insetTop, c.insetBottom);
    rig.Run(0.05);
    const GameDesk& desk = rig.desk;
    EXPECT_NEAR(desk.HandY(0), c.human, 1e-4);
    EXPECT_NEAR(desk.HandY(1), c.opponent, 1e-4);
    EXPECT_NEAR(desk.GetGameCenterY(), c.centre, 1e-4);
    EXPECT_FLOAT_EQ(desk.SeatLayoutOf(0).lineY, c.human);
    EXPECT_FLOAT_EQ(desk.SeatLayoutOf(1).lineY, c.opponent);

    // The stock climbs up and to the left every four cards, the top card drawn last.
    for (int i : {0, 3, 4, 51}) {
      const Card& card = *desk.Deck()[static_cast<size_t>(i)];
      EXPECT_NEAR(card.LocalPosition().x, -2.5f - 0.015f * (i / 4), 1e-4) << i;
      EXPECT_NEAR(card.LocalPosition().y, c.centre + 0.024f * (i / 4), 1e-4) << i;
    }
    EXPECT_NEAR(desk.Deck()[51]->LocalPosition().x, -2.68f, 1e-4);

    // Canvas units: badge frames just inside each hand, counters at the right edge.
    EXPECT_NEAR(desk.content().actionFrameMyself->LocalPosition().y, c.human * 100 + 171 + 100,
                0.01);
    EXPECT_NEAR(desk.content().actionFrameOpponent->LocalPosition().y, c.opponent * 100 - 171 - 100,
                0.01);
    const engine::Vec3 self = desk.content().deadwoodFrameSelf->GetOldPos();
    const engine::Vec3 opponent = desk.content().deadwoodFrameOpponent->GetOldPos();
    EXPECT_FLOAT_EQ(self.x, 445);
    EXPECT_NEAR(self.y, c.human * 100 + 171 + 30, 0.01);
    EXPECT_FLOAT_EQ(opponent.x, 445);
    EXPECT_NEAR(opponent.y, c.opponent * 100 - 48 - 342 - 60, 0.01);
    EXPECT_NEAR(desk.content().remainCounter->LocalPosition().x, -250, 0.01);
    EXPECT_NEAR(desk.content().remainCounter->LocalPosition().y, c.centre * 100 - 100, 0.01);
  }
}

TEST(Setup, FreshTableBeforeTheDeal) {
  TableRig rig;
  rig.Run(0.05);
  const GameDesk& desk = rig.desk;
  EXPECT_EQ(desk.First(), GameDesk::Myself);
  EXPECT_EQ(desk.PlayCount(), 1);
  EXPECT_EQ(desk.StockCount(), 52);
  EXPECT_EQ(desk.PileCount(), 0);
  EXPECT_EQ(desk.Seat(0).id, 0);
  EXPECT_EQ(desk.Seat(1).id, 1);
  // The computer's name is one of the ten, shown on the table and on the score sheet.
  const std::string& name = desk.Seat(1).name;
  EXPECT_NE(std::find(GameDesk::OpponentNames.begin(), GameDesk::OpponentNames.end(), name),
            GameDesk::OpponentNames.end());
  EXPECT_EQ(desk.content().textOppponentName->Text(), name);
  EXPECT_EQ(rig.table.sheet->real.Parts().textOpponentName->Text(), name);
}

struct StrengthCase {
  int gamesPlayed, handsPlayed, gamesWon;
  float score, mode;
};

// The computer's strength follows the human's share of games won, once there is a record.
const StrengthCase kStrengths[] = {
    {4, 100, 4, Setting::Level1, Setting::Level1},     // too few games
    {10, 29, 9, Setting::Level1, Setting::Level1},     // too few hands
    {10, 30, 1, Setting::Level1, Setting::Level1},     // 0.10
    {10, 30, 2, Setting::Level1, Setting::Level2},     // 0.20, the band's lower bound
    {20, 30, 5, Setting::Level2, Setting::Level2},     // exactly 0.25
    {10, 30, 3, Setting::Level2, Setting::Level3},     // 0.30
    {20, 30, 7, Setting::Level3, Setting::Level3},     // 0.35
    {10, 30, 4, Setting::Level3, Setting::Level4},     // 0.40
    {20, 30, 9, Setting::Level4, Setting::Level4},     // 0.45
    {10, 40, 5, Setting::Level4, Setting::Level5},     // 0.50
    {100, 300, 55, Setting::Level5, Setting::Level5},  // 0.55
    {5, 30, 5, Setting::Level5, Setting::Level5},      // every game won
};

TEST(Setup, ComputerStrengthFromTheStoredRecord) {
  for (const StrengthCase& c : kStrengths) {
    SCOPED_TRACE(std::to_string(c.gamesWon) + " of " + std::to_string(c.gamesPlayed) + " games, " +
                 std::to_string(c.handsPlayed) + " hands");
    TableRig rig;
    rig.store.SetInt("games_played", c.gamesPlayed);
    rig.store.SetInt("hands_played", c.handsPlayed);
    rig.store.SetInt("games_won", c.gamesWon);
    rig.Run(0.05);
    EXPECT_EQ(rig.desk.Seat(1).AIScore, c.score);
    EXPECT_EQ(rig.desk.Seat(1).AIMode, c.mode);
    EXPECT_EQ(rig.desk.Seat(0).AIScore, Setting::Level1);
    EXPECT_EQ(rig.desk.Seat(0).AIMode, Setting::Level1);
  }
}

// The record that puts Adaptive at 6:8 (half the games won).
void StoreRecord(TableRig& rig, int gamesPlayed, int gamesWon) {
  rig.store.SetInt("games_played", gamesPlayed);
  rig.store.SetInt("hands_played", 10 * gamesPlayed);
  rig.store.SetInt("games_won", gamesWon);
}

struct LevelCase {
  const char* name;
  std::optional<opponent::Strength> run;  // as `play --level` gives it
  int stored;                             // the level chosen in the settings
  opponent::Strength plays;
  const char* level;  // the trace's level
};

const LevelCase kLevels[] = {
    {"Adaptive from the settings takes the record's band",
     std::nullopt,
     0,
     {opponent::Level::Adaptive, {6, 8}},
     "Adaptive"},
    {"the run's band wins over the record",
     opponent::Strength{opponent::Level::Adaptive, {2, 4}},
     0,
     {opponent::Level::Adaptive, {2, 4}},
     "Adaptive"},
    {"a fixed level from the settings", std::nullopt, 3, {opponent::Level::Hard, {}}, "Hard"},
    {"the run's level wins over the settings",
     opponent::Strength{opponent::Level::Easy, {}},
     3,
     {opponent::Level::Easy, {}},
     "Easy"},
    {"a stored level the game does not know is Adaptive",
     std::nullopt,
     9,
     {opponent::Level::Adaptive, {6, 8}},
     "Adaptive"},
};

TEST(Setup, TheComputersLevelFromTheRunOrTheSettingsIsTraced) {
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(c.name);
    TableRig rig(1080, 2340, 0, 0, c.run);
    StoreRecord(rig, 10, 5);
    rig.store.SetInt("computer_level", c.stored);
    rig.Run(0.05);
    EXPECT_EQ(rig.desk.ComputerStrength(), c.plays);
    EXPECT_EQ(rig.desk.Seat(1).AIScore, static_cast<float>(c.plays.band.aiScore));
    EXPECT_EQ(rig.desk.Seat(1).AIMode, static_cast<float>(c.plays.band.aiMode));
    ASSERT_EQ(rig.Count({{"event", "SetAI"}}), 1);
    const bool adaptive = c.plays.level == opponent::Level::Adaptive;
    for (const nlohmann::json& event : rig.Events()) {
      if (event["event"] != "SetAI") continue;
      EXPECT_EQ(event["level"], c.level);
      EXPECT_EQ(event.contains("AIScore"), adaptive);
      if (adaptive) {
        EXPECT_EQ(event["AIScore"], c.plays.band.aiScore);
        EXPECT_EQ(event["AIMode"], c.plays.band.aiMode);
      }
    }
  }
}

// A new game takes the level chosen since; Adaptive keeps its band from game to game and takes
// it from the record again only when the player comes back to it.
TEST(Setup, ANewGameTakesTheLevelChosenSince) {
  TableRig rig;
  StoreRecord(rig, 10, 5);
  rig.Run(0.05);
  const auto newGame = [&rig] {
    rig.desk.OnBtnNewGame();  // in the first hand: no question
    rig.Run(waits::kNewGameToRestart + 0.05);
  };
  EXPECT_EQ(rig.desk.ComputerStrength(), (opponent::Strength{opponent::Level::Adaptive, {6, 8}}));

  StoreRecord(rig, 10, 2);  // a record that would give 0:2
  newGame();
  EXPECT_EQ(rig.desk.ComputerStrength(), (opponent::Strength{opponent::Level::Adaptive, {6, 8}}));

  rig.store.SetInt("computer_level", 2);
  newGame();
  EXPECT_EQ(rig.desk.ComputerStrength(), (opponent::Strength{opponent::Level::Medium, {}}));

  rig.store.SetInt("computer_level", 0);
  newGame();
  EXPECT_EQ(rig.desk.ComputerStrength(), (opponent::Strength{opponent::Level::Adaptive, {0, 2}}));
  EXPECT_EQ(rig.Count({{"event", "SetAI"}}), 4);
}

}  // namespace
