// A game from hand to hand: each finished hand goes to the score sheet; Continue deals the next
// hand until a seat has reached 100 points, which opens the game view; New game and Main menu
// ask first unless the game is still in its first hand. Between hands an advert or the rating
// prompt may be offered.
//
// Rules kept: the target is tested when the human continues, not when the points are added (a
// hand adds points to its winner alone, so only one seat can reach it). A new game keeps `first`:
// the loser of the last scored hand begins. The rating prompt comes only right after a hand the
// human won, only when no advert was started, and each of its three stages once per installation:
// a stage is marked as asked when its dialog opens, not when it is scheduled, so a Continue that
// cancels the prompt on its way leaves the stage to come again.
#include <iterator>

#include "records/record_rules.h"
#include "records/setting.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

namespace {

// The rating prompt's stages: the flag that it was asked, and the hands played it waits for.
const StoreKey* const kRateShown[] = {&Setting::HaveShowRated1, &Setting::HaveShowRated2,
                                      &Setting::HaveShowRated3};
constexpr int32_t kRateHandsAbove[] = {30, 100, 200};

}  // namespace

void GameDesk::GameEnd() {
  const model::HandResult& hand = result();
  content_.gameOverView->HandEnd(hand.winner, players[Myself]->EndHandCard(),
                                 players[Opponent]->EndHandCard(), hand.deadwood[Myself],
                                 hand.deadwood[Opponent], hand.bouns);
  After(DESK_STEP(ShowAdAndRate), waits::kSheetToAdvert);
  Analytics& analytics = *services.analytics;
  if (!analytics.IsEnabled()) return;
  analytics.LogLevelEnd();
  const Setting& settings = *services.settings;
  const int32_t handsPlayed = settings.Get(Setting::RecordHandsPlayed);
  const int32_t gamesPlayed = settings.Get(Setting::RecordGamePlayed);
  analytics.LogEvent("hand_count", handsPlayed);
  analytics.LogEvent("game_count", gamesPlayed);
  analytics.LogEvent("hand_win_percent",
                     records::WinRatio(settings.Get(Setting::RecordHandsWon), handsPlayed));
  analytics.LogEvent("game_win_percent",
                     records::WinRatio(settings.Get(Setting::RecordGameWon), gamesPlayed));
}

void GameDesk::OnBtnContinue() {
  TraceInput("OnBtnContinue", nullptr);
  const int32_t mine = players[Myself]->winPoint;
  const int32_t theirs = players[Opponent]->winPoint;
  if (mine < TargetScore && theirs < TargetScore) {
    content_.gameOverView->HandHide();
    content_.deadwoodFrameSelf->Hide();
    content_.deadwoodFrameOpponent->Hide();
    After(DESK_STEP(RestartGame), waits::kContinueToRestart);
  } else {
    content_.gameOverView->GameEnd(mine >= TargetScore ? Myself : Opponent);
  }
  PlaySound("btn");
}

void GameDesk::OnBtnPlayAgain() {
  TraceInput("OnBtnPlayAgain", nullptr);
  players[Myself]->winPoint = 0;
  players[Opponent]->winPoint = 0;
  content_.gameOverView->GameEndHide();
  content_.deadwoodFrameSelf->Hide();
  content_.deadwoodFrameOpponent->Hide();
  playCount = 0;
  ChooseStrength();
  if (savedStore_ != nullptr) ClearSavedGame(*savedStore_);
  After(DESK_STEP(RestartGame), waits::kPlayAgainToRestart);
  PlaySound("btn");
}

void GameDesk::OnBtnNewGame() {
  TraceInput("OnBtnNewGame", nullptr);
  if (playCount == 1) {
    OnNewGameYes();
    PlaySound("btn");
  } else {
    content_.newGameDlg->Show();
  }
  content_.scene->settingDlg->Hide();
}

void GameDesk::OnNewGameYes() {
  TraceInput("OnNewGameYes", nullptr);
  content_.newGameDlg->Hide();
  players[Myself]->winPoint = 0;
  players[Opponent]->winPoint = 0;
  content_.gameOverView->ClearScoreList();
  playCount = 0;
  ChooseStrength();
  if (savedStore_ != nullptr) ClearSavedGame(*savedStore_);
  content_.deadwoodFrameSelf->Hide();
  content_.deadwoodFrameOpponent->Hide();
  StopEverything();
  content_.scene->TurnToEnemy();
  After(DESK_STEP(RestartGame), waits::kNewGameToRestart);
}

void GameDesk::OnBtnMainMenu() {
  TraceInput("OnBtnMainMenu", nullptr);
  if (playCount == 1) {
    OnMainMenuYes();
  } else {
    content_.exitGameDlg->Show();
  }
  content_.scene->settingDlg->Hide();
}

void GameDesk::OnMainMenuYes() {
  TraceInput("OnMainMenuYes", nullptr);
  content_.screen->SceneIn(CurrentScreen::StartScene);
  PlaySound("btn");
}

void GameDesk::ShowAdAndRate() {
  AdService& ads = *services.ads;
  if (ads.HasOverTime() && ads.IsAdReady()) {
    content_.screen->ShowRotatePanel();
    After(DESK_STEP(ShowAd), waits::kAdvertShows);
    ads.RecordAdTime();
    isShowedAd = true;
  } else {
    isShowedAd = false;
  }
  rateMarks = 0;
  const Setting& settings = *services.settings;
  if (settings.Get(Setting::HaveRated) != 0) return;

  // Three stages, tested one after the other: a long-time player who was never asked may be due
  // several at once; the one dialog then stands for all of them.
  for (int32_t stage = 0; stage < static_cast<int32_t>(std::size(kRateShown)); ++stage) {
    if (settings.Get(*kRateShown[stage]) != 0 ||
        settings.Get(Setting::RecordHandsPlayed) <= kRateHandsAbove[stage] ||
        result().winner != Myself ||
        isShowedAd)
      continue;
    rateMarks = stage + 1;
  }
  if (rateMarks > 0) After(DESK_STEP(ShowRateDialog), waits::kRatePrompt);
}

void GameDesk::ShowAd() {
  content_.screen->HideRotatePanel();
  AdService& ads = *services.ads;
  if (!ads.IsAdReady()) return;
  ads.ShowAd();
  ads.RecordAdTime();
  if (services.analytics->IsEnabled()) services.analytics->LogEvent("show_ads");
}

void GameDesk::ShowRateDialog() {
  DialogView& dialog = *content_.scene->rateDialog;
  dialog.Show();
  if (!dialog.IsDialogShow()) return;
  // A stage counts as asked once its dialog is open, and so does every stage before it.
  for (int32_t stage = 0; stage < rateMarks; ++stage)
    services.settings->Set(*kRateShown[stage], 1);
}
