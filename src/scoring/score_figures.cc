/*
 * Turns hand results into points, game totals and a stored record. The signed `entry` from
 * FigureHand is the form FigureGame expects in its list; ResultOf compares the totals FigureGame
 * made, and StoreFinalResult takes that outcome with the human's total. Only the last step touches
 * the store; the others depend on their arguments alone.
 */
#include "scoring/score_figures.h"

#include "records/record_rules.h"
#include "records/setting.h"

namespace scoring {

namespace {

constexpr int32_t kBoxBouns = 25;
constexpr int32_t kGameBouns = 100;
constexpr int32_t kShutoutGameBouns = 200;

}  // namespace

const char* BounsText(ScoreSheet::BOUNS bouns) {
  switch (bouns) {
    case ScoreSheet::GIN: return "Gin";
    case ScoreSheet::UNDERCUT: return "Undercut";
    case ScoreSheet::BIGGIN: return "Big Gin";
    default: return "No Bonus";
  }
}

// With no bonus, a human win holding 3 against 20 gives -3 + 20 = 17 and entry 17; the same hand
// won by the computer gives total 17 and entry -17.
HandFigures FigureHand(int32_t player, int32_t youScore, int32_t opponentScore,
                       ScoreSheet::BOUNS bouns) {
  HandFigures f;
  f.OtherScore = opponentScore;
  f.myScore = youScore;
  f.isDrawGame = player == -1;
  f.isWin = player == ScoreSheet::Myself;
  if (f.isWin) {
    f.myScore = -f.myScore;
  } else {
    f.OtherScore = -f.OtherScore;
  }
  f.bounsPoints = ScoreSheet::BounsPoints(bouns);
  if (!f.isDrawGame) {
    f.total = f.myScore + f.OtherScore + f.bounsPoints;
    f.entry = f.isWin ? f.total : -f.total;
  }
  return f;
}

// The sign of an entry picks the side, and 0 adds nothing to either. For 30, -12, 80 with the
// human reaching the target: 110 + 50 + 100 = 260 against 12 + 25 = 37.
GameFigures FigureGame(const std::vector<int32_t>& scoreList, int32_t reachPlayer) {
  GameFigures g;
  for (const int32_t entry : scoreList) {
    if (entry > 0) {
      g.handsYou += entry;
      g.boxBounsYou += kBoxBouns;
    } else if (entry < 0) {
      g.handsOpponent -= entry;
      g.boxBounsOpponent += kBoxBouns;
    }
  }
  // Any value other than `Myself` gives the game bonus to the opponent, so this must not be called
  // before a seat has reached the target.
  if (reachPlayer == ScoreSheet::Myself) {
    g.gameBounsYou = g.handsOpponent == 0 ? kShutoutGameBouns : kGameBouns;
  } else {
    g.gameBounsOpponent = g.handsYou == 0 ? kShutoutGameBouns : kGameBouns;
  }
  g.youTotal = g.handsYou + g.gameBounsYou + g.boxBounsYou;
  g.otherTotal = g.handsOpponent + g.gameBounsOpponent + g.boxBounsOpponent;
  return g;
}

FinalResult ResultOf(const GameFigures& game) {
  if (game.youTotal > game.otherTotal) return FinalResult::Won;
  if (game.youTotal < game.otherTotal) return FinalResult::Lost;
  return FinalResult::Drawn;
}

void StoreFinalResult(const Setting& settings, FinalResult result, int32_t youTotal) {
  if (result == FinalResult::Drawn) return;
  // A loss clears the current streak but leaves the longest one and the high score as they are.
  if (result == FinalResult::Lost) {
    settings.Set(Setting::RecordIsStreakWin, 0);
    settings.Set(Setting::RecordWinStreak, 0);
    return;
  }
  if (settings.Get(Setting::RecordHighScore) < youTotal)
    settings.Set(Setting::RecordHighScore, youTotal);
  // With the flag at 0 the streak restarts at 1 whatever number is stored; with the flag at 1 the
  // stored number is counted on.
  int32_t streak = 1;
  if (settings.Get(Setting::RecordIsStreakWin) == 1) {
    streak = records::CountedOnce(settings.Get(Setting::RecordWinStreak));
  } else {
    settings.Set(Setting::RecordIsStreakWin, 1);
  }
  settings.Set(Setting::RecordWinStreak, streak);
  if (settings.Get(Setting::RecordLongestWinStreak) < streak)
    settings.Set(Setting::RecordLongestWinStreak, streak);
}

}  // namespace scoring
