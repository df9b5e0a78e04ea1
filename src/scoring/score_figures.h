// Intent: every figure the score sheet shows, worked out from the hand results alone, so the sheet
// only writes numbers and the rules behind them can be checked without a screen.
//
// Rules kept:
// - A hand's bonus points are `ScoreSheet::BounsPoints`, as the table counts them; an unknown
//   bonus kind counts as none.
// - The hand winner's deadwood is shown negated, so the loser's deadwood plus the winner's shown
//   figure plus the bonus is the hand's points. The entry recorded for a hand is those points,
//   positive when the human won, negative when the computer did, 0 for a drawn hand.
// - At game end each won hand earns its winner a box bonus of 25; only the seat that reached the
//   target gets a game bonus: 100, or 200 when the other seat scored no points all game. The
//   larger total wins the game, whichever seat reached the target; equal totals draw it.
// - A drawn game counts as played only: it neither extends nor breaks the win streak and is not a
//   won game, so it never sets the high score (which is the best total of a won game).
#pragma once

#include <cstdint>
#include <vector>

#include "records/setting.h"
#include "table/score_sheet.h"

namespace scoring {

// "No Bonus", "Gin", "Undercut", "Big Gin".
const char* BounsText(ScoreSheet::BOUNS bouns);

struct HandFigures {
  bool isWin = false;       // the human won the hand
  bool isDrawGame = false;  // the stock ran out
  int32_t myScore = 0;      // the human's deadwood as shown, negated when the human won
  int32_t OtherScore = 0;   // the computer's, negated when the computer won or the hand is drawn
  int32_t bounsPoints = 0;
  int32_t total = 0;        // the winner's points; 0 for a drawn hand
  int32_t entry = 0;        // what the score list records
};

HandFigures FigureHand(int32_t player, int32_t youScore, int32_t opponentScore,
                       ScoreSheet::BOUNS bouns);

struct GameFigures {
  int32_t handsYou = 0, handsOpponent = 0;
  int32_t gameBounsYou = 0, gameBounsOpponent = 0;
  int32_t boxBounsYou = 0, boxBounsOpponent = 0;
  int32_t youTotal = 0, otherTotal = 0;
};

GameFigures FigureGame(const std::vector<int32_t>& scoreList, int32_t reachPlayer);

enum class FinalResult { Won, Lost, Drawn };
FinalResult ResultOf(const GameFigures& game);

// The high score and the win streaks after a finished game (not the game counters).
void StoreFinalResult(const Setting& settings, FinalResult result, int32_t youTotal);

}  // namespace scoring
