// Intent: the running score sheet without its pictures: it keeps the game's list of hand results,
// works out the totals and the final result when a seat reaches the target, stores the statistics
// of the finished game, and shows its Continue and New game buttons when the real sheet's reveal
// would.
//
// Rules kept:
// - Each hand adds one entry: the winner's points, positive for the human and negative for the
//   computer, 0 for a drawn hand. Each won hand earns its winner a box bonus of 25; the seat that
//   reached the target gets a game bonus of 100, or 200 when the other seat scored nothing.
// - Continue shows 2.1 s after a hand's reveal begins (1.85 s for a drawn hand); New game 0.7 s
//   after the game view's. The panel goes 0.55 s after `HandHide`, 1.25 s after `GameEndHide`.
// - A game with equal totals is drawn: it counts as played, neither won nor lost, and leaves the
//   win streak and the high score alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "table/current_screen.h"
#include "table/score_sheet.h"

class HeadlessScoreSheet : public engine::Group, public ScoreSheet {
 public:
  explicit HeadlessScoreSheet(CurrentScreen& screen);

  void SetOpponentName(const std::string& name) override { opponentName = name; }
  void HandEnd(int32_t player, const std::vector<Card*>& youCard,
               const std::vector<Card*>& opponentCard, int32_t youScore, int32_t opponentScore,
               BOUNS bouns) override;
  void HandHide() override;
  void GameEnd(int32_t player) override;
  void GameEndHide() override;
  void ClearScoreList() override { scoreList.clear(); }

  // Content: the two controls, children of the panel; the content builder wires their presses.
  engine::Button* btnContinue = nullptr;
  engine::Button* btnNewGame = nullptr;

  std::string opponentName;
  std::vector<int32_t> scoreList;
  bool isWin = false, isDrawGame = false;
  int32_t myScore = 0, OtherScore = 0;
  // Hands and games recorded since the sheet was made.
  int handsRecorded = 0, gamesRecorded = 0;
  // The last hand as handed over, for tests.
  int32_t lastPlayer = 0;
  BOUNS lastBouns = NO;
  std::vector<Card*> lastYouCard, lastOpponentCard;
  // The game view.
  int32_t reachPlayer = 0;
  bool isFinalWin = false, isFinalDraw = false;
  int32_t youTotal = 0, otherTotal = 0;
  int32_t gameBounsYou = 0, gameBounsOpponent = 0, boxBounsYou = 0, boxBounsOpponent = 0;

 private:
  void UpdateScroll();
  void StoreFinalResult();

  CurrentScreen& screen_;
};
