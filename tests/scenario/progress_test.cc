// A game from hand to hand: Continue below and at the target, play again, New game and Main menu
// in the first and a later hand (and what they cancel), and the advert and rating prompt offered
// after a hand.
#include <gtest/gtest.h>

#include "scenario_play.h"
#include "table/table_waits.h"

namespace {

using nlohmann::json;

// Plays the first hand to its sheet: the human knocks and wins 12, or is undercut and loses 28.
void PlayFirstHand(TableRig& rig, bool humanWins) {
  rig.Arrange(humanWins ? kHumanKnocksWithLayOff : kHumanKnocksUndercut);
  rig.StartGame();
  ASSERT_GE(TakeFaceUpAndPress(rig, rig.table.controls.btnKnock, "OnKnockBtn"), 0);
  FinishHand(rig);
}

struct TargetCase {
  const char* name;
  int humanBefore, computerBefore;
  bool humanWins;
  int reached;  // the seat whose game view opens, -1 while below the target
};

const TargetCase kTargets[] = {
    {"the human ends at 99", 87, 0, true, -1},
    {"the human ends at 104", 92, 0, true, 0},
    {"the computer ends at 100", 0, 72, false, 1},
    {"the computer ends at 99 while the human holds 90", 90, 71, false, -1},
};

TEST(Progress, ContinueBelowAndAtTheTarget) {
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.Run(0.1);
    rig.desk.Seat(0).winPoint = c.humanBefore;
    rig.desk.Seat(1).winPoint = c.computerBefore;
    PlayFirstHand(rig, c.humanWins);
    Continue(rig);
    const double pressed = rig.TimeOf({{"name", "OnBtnContinue"}});
    EXPECT_NEAR(rig.TimeOf({{"event", "sound"}, {"name", "btn"}}, pressed - 0.001), pressed,
                0.0015);
    rig.Run(1.5);
    SheetWatch& sheet = *rig.table.sheet;
    if (c.reached < 0) {
      EXPECT_NEAR(rig.TimeOf({{"name", "RestartGame"}}, pressed) - pressed,
                  waits::kContinueToRestart, 0.0015);
      EXPECT_EQ(sheet.gamesRecorded, 0);
      EXPECT_FALSE(sheet.real.ActiveSelf());
      EXPECT_EQ(rig.desk.PlayCount(), 2);
      continue;
    }
    EXPECT_EQ(rig.Count({{"name", "RestartGame"}}), 0);
    EXPECT_EQ(sheet.gamesRecorded, 1);
    EXPECT_EQ(sheet.real.ReachedTarget(), c.reached);

    // Play again: both scores back to 0 and an empty sheet, the next deal 1.3 s later.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(rig.table.controls.btnNewGame); }, 3));
    rig.Press(rig.table.controls.btnNewGame);
    const double again = rig.TimeOf({{"name", "OnBtnPlayAgain"}});
    rig.Run(2);
    EXPECT_NEAR(rig.TimeOf({{"name", "RestartGame"}}, again) - again, waits::kPlayAgainToRestart,
                0.0015);
    EXPECT_EQ(rig.desk.Seat(0).winPoint, 0);
    EXPECT_EQ(rig.desk.Seat(1).winPoint, 0);
    EXPECT_TRUE(sheet.Scores().empty());
    EXPECT_EQ(rig.desk.PlayCount(), 1);
  }
}

// Steps of the table's own that may run after a new game is confirmed, up to the new deal.
bool NewGameStep(const json& event) {
  static const char* const kNames[] = {"RestartGame", "ReadyToSendCard", "SendCard"};
  for (const char* name : kNames)
    if (event["name"] == name) return true;
  return false;
}

struct NewGameCase {
  const char* name;
  bool laterHand;
  double intoDeal;  // seconds into the deal when the player asks for a new game
};

const NewGameCase kNewGames[] = {
    {"first hand, during the deal", false, 1.0},
    {"first hand, during the offer", false, 3.8},
    {"second hand, during the deal", true, 1.0},
    {"second hand, while the computer answers the offer", true, 4.2},
};

TEST(Progress, NewGameCancelsTheHandInPlay) {
  for (const NewGameCase& c : kNewGames) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    double dealt = 0;
    if (c.laterHand) {
      PlayFirstHand(rig, true);
      Continue(rig);
      const double pressed = rig.TimeOf({{"name", "OnBtnContinue"}});
      ASSERT_TRUE(rig.RunUntil([&] { return rig.TimeOf({{"name", "SendCard"}}, pressed) >= 0; }));
      dealt = rig.TimeOf({{"name", "SendCard"}}, pressed);
    } else {
      rig.Arrange(kHumanKnocksWithLayOff);
      dealt = rig.StartGame();
    }
    // In the second hand the human passes, so the computer's answer is pending at 4.2 s.
    rig.Run(std::min(c.intoDeal, 3.75) - (rig.host.Time() - dealt));
    if (c.intoDeal > 3.75) {
      ASSERT_TRUE(rig.RunUntil(
          [&] {
            return rig.Pressable(rig.table.controls.btnPass) || rig.Tappable(rig.desk.PileTop());
          },
          2));
      if (rig.Pressable(rig.table.controls.btnPass)) rig.Press(rig.table.controls.btnPass);
      rig.Run(c.intoDeal - (rig.host.Time() - dealt));
    }
    const int handsBefore = rig.table.sheet->handsRecorded;

    rig.desk.OnBtnNewGame();
    double confirmed = rig.host.Time();
    EXPECT_FALSE(rig.Scene().settingDlg->IsDialogShow());
    if (c.laterHand) {
      // Asked first: nothing changes until Yes.
      EXPECT_TRUE(rig.table.newGameDlg->dialog->isShow);
      rig.Run(0.35);
      EXPECT_EQ(rig.Count({{"name", "RestartGame"}}, confirmed - 0.001), 0);
      rig.Press(rig.table.newGameDlg->btnYes);
      confirmed = rig.TimeOf({{"name", "OnNewGameYes"}});
      ASSERT_GE(confirmed, 0);
    } else {
      EXPECT_FALSE(rig.table.newGameDlg->dialog->isShow);
      EXPECT_EQ(rig.Count({{"event", "sound"}, {"name", "btn"}}, confirmed - 0.001), 1);
    }
    EXPECT_EQ(rig.desk.Seat(0).winPoint, 0);
    EXPECT_EQ(rig.desk.Seat(1).winPoint, 0);
    EXPECT_TRUE(rig.table.sheet->Scores().empty());
    EXPECT_EQ(rig.Scene().turnBtn->nowState, TurnButton::Enemy);

    rig.Run(3.5);
    const double restart = rig.TimeOf({{"name", "RestartGame"}}, confirmed - 0.001);
    EXPECT_NEAR(restart - confirmed, waits::kNewGameToRestart, 0.0015);
    const double deal = rig.TimeOf({{"name", "SendCard"}}, confirmed);
    EXPECT_NEAR(deal - restart, waits::kRestartToDeal, 0.0015);
    // Nothing of the old hand ran after the confirmation: no step of the table's, no card dealt.
    for (const json& event : rig.Events()) {
      const double t = event["t"];
      if (t <= confirmed + 0.0005 || t >= deal - 0.0005) continue;
      if (event["event"] == "call" && !event.contains("owner")) {
        EXPECT_TRUE(NewGameStep(event)) << event.dump();
      }
      EXPECT_NE(event.value("op", ""), "SendTo") << event.dump();
      EXPECT_NE(event["event"], "badge") << event.dump();
    }
    EXPECT_EQ(rig.Count({{"op", "SendTo"}}, deal - 0.0005), 20);
    EXPECT_EQ(rig.desk.PlayCount(), 1);
    EXPECT_EQ(rig.table.sheet->handsRecorded, handsBefore);
  }
}

TEST(Progress, MainMenuAsksFirstAfterTheFirstHand) {
  for (const bool laterHand : {false, true}) {
    SCOPED_TRACE(laterHand ? "second hand" : "first hand");
    TableRig rig;
    if (laterHand) {
      PlayFirstHand(rig, true);
      Continue(rig);
      rig.Run(2);
    } else {
      rig.StartGame();
      rig.Run(1);
    }
    rig.desk.OnBtnMainMenu();
    EXPECT_FALSE(rig.Scene().settingDlg->IsDialogShow());
    EXPECT_EQ(rig.table.exitGameDlg->dialog->isShow, laterHand);
    if (laterHand) {
      EXPECT_FALSE(rig.table.screen->sceneRequested.has_value());
      rig.Run(0.35);
      rig.Press(rig.table.exitGameDlg->btnYes);
    }
    EXPECT_EQ(rig.table.screen->sceneRequested, CurrentScreen::StartScene);
  }
  // The screen's own exit control asks the same question while a hand is under way, even the
  // first; its Yes leaves.
  TableRig rig;
  rig.StartGame();
  rig.Run(1);
  rig.Press(static_cast<engine::Button*>(rig.host.GetWorld().Canvas().FindDeep("btnExit")));
  rig.Run(0.4);
  EXPECT_FALSE(rig.table.screen->sceneRequested.has_value());
  ASSERT_TRUE(rig.table.exitGameDlg->dialog->isShow);
  rig.Press(rig.table.exitGameDlg->btnYes);
  EXPECT_EQ(rig.table.screen->sceneRequested, CurrentScreen::StartScene);
  rig.Run(5);
}

struct RatingCase {
  const char* name;
  int handsPlayed;  // before the hand
  int rated;        // "have_rated"
  int shownBefore;  // how many stages were shown before, from the first
  bool advertDue;
  bool humanWins;
  bool prompt;
  int shownAfter;
};

const RatingCase kRatings[] = {
    {"31st hand won, never asked", 30, 0, 0, false, true, true, 1},
    {"30th hand won: too early", 29, 0, 0, false, true, false, 0},
    {"31st hand won, asked at that stage already", 30, 0, 1, false, true, false, 1},
    {"101st hand won after the first stage", 100, 0, 1, false, true, true, 2},
    {"201st hand won, never asked: every stage at once, one dialog", 200, 0, 0, false, true, true,
     3},
    {"rated already", 200, 1, 0, false, true, false, 0},
    {"an advert follows the hand", 30, 0, 0, true, true, false, 0},
    {"the hand was lost", 30, 0, 0, false, false, false, 0},
};

TEST(Progress, AdvertAndRatingPromptAfterAHand) {
  static const char* const kShown[] = {"have_show_rated1", "have_show_rated2", "have_show_rated3"};
  for (const RatingCase& c : kRatings) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.store.SetInt("hands_played", c.handsPlayed);
    rig.store.SetInt("have_rated", c.rated);
    for (int i = 0; i < c.shownBefore; ++i) rig.store.SetInt(kShown[i], 1);
    rig.ads.ready = true;
    rig.ads.lastTime = c.advertDue ? -1000 : rig.host.Time();
    rig.analytics.enabled = true;
    PlayFirstHand(rig, c.humanWins);
    const double sheet = rig.TimeOf({{"name", "GameEnd"}});
    rig.Run(4);

    const double prompt = rig.TimeOf({{"name", "ShowRateDialog"}});
    EXPECT_EQ(prompt >= 0, c.prompt);
    if (c.prompt) {
      EXPECT_NEAR(prompt - sheet, waits::kSheetToAdvert + waits::kRatePrompt, 0.0015);
      EXPECT_TRUE(rig.Scene().rateDialog->IsDialogShow());
      // However many stages are due, one dialog opens.
      EXPECT_EQ(rig.Count({{"event", "sound"}, {"name", "dialog"}}, prompt - 0.001), 1);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Stored(kShown[i]), i < c.shownAfter ? 1 : 0) << i;

    EXPECT_EQ(rig.ads.shown, c.advertDue ? 1 : 0);
    if (c.advertDue) {
      EXPECT_NEAR(rig.TimeOf({{"name", "ShowAd"}}) - sheet,
                  waits::kSheetToAdvert + waits::kAdvertShows, 0.0015);
      EXPECT_FALSE(rig.Scene().imageRotatePanel->ActiveSelf());
    }
    // The hand's figures go to analytics with the sheet.
    const std::vector<std::string>& events = rig.analytics.events;
    const auto sent = [&events](const std::string& e) {
      return std::find(events.begin(), events.end(), e) != events.end();
    };
    EXPECT_TRUE(sent("tutorial_begin"));
    EXPECT_TRUE(sent("level_end"));
    EXPECT_TRUE(sent("hand_count=" + std::to_string(c.handsPlayed + 1)));
    EXPECT_TRUE(sent("game_count=0"));
    EXPECT_EQ(sent("show_ads"), c.advertDue);
  }
}

// A Continue that comes while the advert or the rating prompt is still on its way: the next deal
// cancels them. The busy panel must go with the advert it stood for (else it stays over the next
// hand and catches every touch), and a rating stage whose dialog never opened is offered again.
TEST(Progress, ContinueBeforeTheAdvertOrPromptLeavesTheNextHandPlayable) {
  for (const bool advertDue : {true, false}) {
    SCOPED_TRACE(advertDue ? "an advert is due" : "the rating prompt is due");
    TableRig rig;
    rig.store.SetInt("hands_played", 30);
    rig.ads.ready = true;
    rig.ads.lastTime = advertDue ? -1000 : rig.host.Time();
    PlayFirstHand(rig, true);
    Continue(rig);  // as soon as it shows, 2.1 s into the sheet
    const double pressed = rig.TimeOf({{"name", "OnBtnContinue"}});
    rig.Run(0.3);
    EXPECT_EQ(rig.Scene().imageRotatePanel->ActiveSelf(), advertDue);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.TimeOf({{"name", "SendCard"}}, pressed) >= 0; }));

    EXPECT_FALSE(rig.Scene().imageRotatePanel->ActiveSelf());
    EXPECT_EQ(rig.ads.shown, 0);
    EXPECT_FALSE(rig.Scene().rateDialog->IsDialogShow());
    EXPECT_EQ(rig.Stored("have_show_rated1"), 0);
    // The next hand answers the player: the settings control opens its dialog.
    rig.Press(static_cast<engine::Button*>(rig.host.GetWorld().Canvas().FindDeep("btnSetting")));
    EXPECT_TRUE(rig.Scene().settingDlg->IsDialogShow());
  }
}

}  // namespace
