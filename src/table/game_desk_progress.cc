// A game from hand to hand: each finished hand goes to the score sheet; Continue deals the next
// hand until a seat has reached 100 points, which opens the game view; New game and Main menu
// ask first unless the game is still in its first hand. Between hands an advert or the rating
// prompt may be offered.
//
// Rules kept: the target is tested when the human continues, not when the points are added (a
// hand adds points to its winner alone, so only one seat can reach it). A new game keeps `first`:
// the loser of the last scored hand begins. The rating prompt comes only right after a hand the
// human won, only when no advert was started, and each of its three stages once per installation.
#include "scoring/record_rules.h"
#include "scoring/setting.h"
#include "table/game_desk.h"
#include "table/trace.h"

void GameDesk::GameEnd() {
  const ScoreSheet::BOUNS bouns = isBigGin     ? ScoreSheet::BIGGIN
                                  : isGin      ? ScoreSheet::GIN
                                  : isUndercut ? ScoreSheet::UNDERCUT
                                               : ScoreSheet::NO;
  gameOverView->HandEnd(isDrawGame ? -1 : winner, players[Myself]->EndHandCard(),
                        players[Opponent]->EndHandCard(), players[Myself]->curDeadwook,
                        players[Opponent]->curDeadwook, bouns);
  StartDelay("ShowAdAndRate", 2.25f);
  Analytics& analytics = *services.analytics;
  if (!analytics.IsEnabled()) return;
  analytics.LogLevelEnd();
  const int32_t handsPlayed = Setting::Get(Setting::RecordHandsPlayed);
  const int32_t gamesPlayed = Setting::Get(Setting::RecordGamePlayed);
  analytics.LogEvent("hand_count", handsPlayed);
  analytics.LogEvent("game_count", gamesPlayed);
  analytics.LogEvent("hand_win_percent",
                     scoring::WinRatio(Setting::Get(Setting::RecordHandsWon), handsPlayed));
  analytics.LogEvent("game_win_percent",
                     scoring::WinRatio(Setting::Get(Setting::RecordGameWon), gamesPlayed));
}

void GameDesk::OnBtnContinue() {
  TraceInput("OnBtnContinue", nullptr);
  const int32_t mine = players[Myself]->winPoint;
  const int32_t theirs = players[Opponent]->winPoint;
  if (mine < TargetScore && theirs < TargetScore) {
    gameOverView->HandHide();
    deadwoodFrameSelf->Hide();
    deadwoodFrameOpponent->Hide();
    StartDelay("RestartGame", 0.4f);
  } else {
    gameOverView->GameEnd(mine >= TargetScore ? Myself : Opponent);
  }
  PlaySound("btn");
}

void GameDesk::OnBtnPlayAgain() {
  TraceInput("OnBtnPlayAgain", nullptr);
  players[Myself]->winPoint = 0;
  players[Opponent]->winPoint = 0;
  gameOverView->GameEndHide();
  deadwoodFrameSelf->Hide();
  deadwoodFrameOpponent->Hide();
  playCount = 0;
  StartDelay("RestartGame", 1.3f);
  PlaySound("btn");
}

void GameDesk::OnBtnNewGame() {
  TraceInput("OnBtnNewGame", nullptr);
  if (playCount == 1) {
    OnNewGameYes();
    PlaySound("btn");
  } else {
    newGameDlg->Show();
  }
  scene->settingDlg->Hide();
}

void GameDesk::OnNewGameYes() {
  TraceInput("OnNewGameYes", nullptr);
  newGameDlg->Hide();
  players[Myself]->winPoint = 0;
  players[Opponent]->winPoint = 0;
  gameOverView->ClearScoreList();
  playCount = 0;
  deadwoodFrameSelf->Hide();
  deadwoodFrameOpponent->Hide();
  StopEverything();
  scene->TurnToEnemy();
  StartDelay("RestartGame", 0.3f);
}

void GameDesk::OnBtnMainMenu() {
  TraceInput("OnBtnMainMenu", nullptr);
  if (playCount == 1) {
    OnMainMenuYes();
  } else {
    exitGameDlg->Show();
  }
  scene->settingDlg->Hide();
}

void GameDesk::OnMainMenuYes() {
  TraceInput("OnMainMenuYes", nullptr);
  screen->SceneIn(CurrentScreen::StartScene);
  PlaySound("btn");
}

void GameDesk::ShowAdAndRate() {
  AdService& ads = *services.ads;
  if (ads.HasOverTime() && ads.IsAdReady()) {
    screen->ShowRotatePanel();
    StartDelay("ShowAd", 0.75f);
    ads.RecordAdTime();
    isShowedAd = true;
  } else {
    isShowedAd = false;
  }
  if (Setting::Get(Setting::HaveRated) != 0) return;

  // Three stages, tested one after the other: a long-time player who was never asked may get
  // several requests at once, and the dialog opens once.
  struct Stage {
    const StoreKey& shown;
    int32_t handsAbove;
    int32_t marks;  // how many of the shown flags the stage sets, from the first
  };
  static const Stage kStages[] = {{Setting::HaveShowRated1, 30, 1},
                                  {Setting::HaveShowRated2, 100, 2},
                                  {Setting::HaveShowRated3, 200, 3}};
  static const StoreKey* const kFlags[] = {&Setting::HaveShowRated1, &Setting::HaveShowRated2,
                                           &Setting::HaveShowRated3};
  for (const Stage& stage : kStages) {
    if (Setting::Get(stage.shown) != 0 ||
        Setting::Get(Setting::RecordHandsPlayed) <= stage.handsAbove || winner != Myself ||
        isShowedAd)
      continue;
    StartDelay("ShowRateDialog", 0.5f);
    for (int32_t i = 0; i < stage.marks; ++i) Setting::Set(*kFlags[i], 1);
  }
}

void GameDesk::ShowAd() {
  screen->HideRotatePanel();
  AdService& ads = *services.ads;
  if (!ads.IsAdReady()) return;
  ads.ShowAd();
  ads.RecordAdTime();
  if (services.analytics->IsEnabled()) services.analytics->LogEvent("show_ads");
}

void GameDesk::ShowRateDialog() { scene->rateDialog->Show(); }
