/*
 * Turns each hand into one signed entry of `scoreList` and derives the game's totals from that
 * list when `GameEnd` runs. `GameEnd` goes through `UpdateScroll` to `StoreFinalResult`, so the
 * result is stored before the button and sound are scheduled. `HandEnd` must have run for the last
 * hand first, or its points are missing. The delayed calls read the members when they fire, not
 * when they are scheduled. `GameEndHide` empties the list for the next game.
 */
#include "table/headless/headless_score_sheet.h"

#include "scoring/setting.h"
#include "table/game_desk.h"

namespace {

int32_t BounsPoints(ScoreSheet::BOUNS bouns) {
  switch (bouns) {
    case ScoreSheet::GIN:
    case ScoreSheet::UNDERCUT: return 25;
    case ScoreSheet::BIGGIN: return 31;
    default: return 0;
  }
}

}  // namespace

HeadlessScoreSheet::HeadlessScoreSheet(CurrentScreen& screen)
    : engine::Group("GameOverView"), screen_(screen) {
  SetActive(false);
}

void HeadlessScoreSheet::HandEnd(int32_t player, const std::vector<Card*>& youCard,
                                 const std::vector<Card*>& opponentCard, int32_t youScore,
                                 int32_t opponentScore, BOUNS bouns) {
  OtherScore = opponentScore;
  myScore = youScore;
  isDrawGame = player == -1;
  isWin = player == GameDesk::Myself;
  if (isWin) {
    myScore = -myScore;
  } else {
    OtherScore = -OtherScore;
  }
  // The winner's own count was negated above, so the sum is the difference plus the bonus: a `GIN`
  // won with 0 against 30 gives 0 + 30 + 25 = 55, stored as 55 for the human or -55 for the
  // computer.
  const int32_t handPoints = myScore + OtherScore + BounsPoints(bouns);
  scoreList.push_back(isDrawGame ? 0 : isWin ? handPoints : -handPoints);
  ++handsRecorded;
  lastPlayer = player;
  lastBouns = bouns;
  lastYouCard = youCard;
  lastOpponentCard = opponentCard;

  SetActive(true);
  btnContinue->SetActive(false);
  btnNewGame->SetActive(false);
  if (!isDrawGame)
    Invoke("HandSound", 0.2f, [this] { screen_.PlaySound(isWin ? "win" : "lost"); });
  Invoke("ShowContinue", isDrawGame ? 1.85f : 2.1f, [this] { btnContinue->SetActive(true); });
}

void HeadlessScoreSheet::HandHide() {
  btnContinue->SetActive(false);
  Invoke("PanelOff", 0.55f, [this] { SetActive(false); });
}

void HeadlessScoreSheet::GameEnd(int32_t player) {
  ++gamesRecorded;
  reachPlayer = player;
  // `UpdateScroll` sets this flag on a tie but does not clear it, so a tie left over from an
  // earlier game has to be cleared before the call.
  isFinalDraw = false;
  btnContinue->SetActive(false);
  btnNewGame->SetActive(false);
  UpdateScroll();
  Setting::AddRecordInfo(Setting::RecordGamePlayed);
  if (!isFinalDraw) Setting::AddRecordInfo(isFinalWin ? Setting::RecordGameWon : Setting::RecordGameLost);
  Invoke("ShowNewGame", 0.7f, [this] { btnNewGame->SetActive(true); });
  if (isFinalDraw) return;
  Invoke("FinalSound", isFinalWin ? 0.95f : 1.2f,
         [this] { screen_.PlaySound(isFinalWin ? "finalWin" : "finalLost"); });
}

void HeadlessScoreSheet::GameEndHide() {
  scoreList.clear();
  btnNewGame->SetActive(false);
  Invoke("PanelOff", 1.25f, [this] { SetActive(false); });
}

// Entries 55, -26, 0 and 40 with the human reaching the target give 95 + 100 + 50 = 245 against 26
// + 0 + 25 = 51.
void HeadlessScoreSheet::UpdateScroll() {
  int32_t handsYou = 0, handsOpponent = 0;
  boxBounsYou = boxBounsOpponent = 0;
  for (const int32_t entry : scoreList) {
    if (entry > 0) {
      handsYou += entry;
      boxBounsYou += 25;
    } else if (entry < 0) {
      handsOpponent -= entry;
      boxBounsOpponent += 25;
    }
  }
  gameBounsYou = gameBounsOpponent = 0;
  if (reachPlayer == GameDesk::Myself) {
    gameBounsYou = handsOpponent == 0 ? 200 : 100;
  } else {
    gameBounsOpponent = handsYou == 0 ? 200 : 100;
  }
  youTotal = handsYou + gameBounsYou + boxBounsYou;
  otherTotal = handsOpponent + gameBounsOpponent + boxBounsOpponent;
  if (youTotal > otherTotal) {
    isFinalWin = true;
  } else if (youTotal < otherTotal) {
    isFinalWin = false;
  } else {
    isFinalDraw = true;
  }
  StoreFinalResult();
}

void HeadlessScoreSheet::StoreFinalResult() {
  if (isFinalDraw) return;
  if (!isFinalWin) {
    Setting::Set(Setting::RecordIsStreakWin, 0);
    Setting::Set(Setting::RecordWinStreak, 0);
    return;
  }
  if (Setting::Get(Setting::RecordHighScore) < youTotal)
    Setting::Set(Setting::RecordHighScore, youTotal);
  // A first win, or one after a loss, counts as 1; with the flag at 1 and a stored streak of 3
  // this win makes 4. A loss zeroes both values above.
  int32_t streak = 1;
  if (Setting::Get(Setting::RecordIsStreakWin) == 1) {
    streak = Setting::Get(Setting::RecordWinStreak) + 1;
  } else {
    Setting::Set(Setting::RecordIsStreakWin, 1);
  }
  Setting::Set(Setting::RecordWinStreak, streak);
  if (Setting::Get(Setting::RecordLongestWinStreak) < streak)
    Setting::Set(Setting::RecordLongestWinStreak, streak);
}
