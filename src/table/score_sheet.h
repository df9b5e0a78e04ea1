// Intent: the running score sheet as the table hands it each finished hand and the end of a game.
//
// Rules kept:
// - `HandEnd` records the hand in the sheet's list of hand results and opens the hand view; its
//   Continue control then reaches the table's `OnBtnContinue`. `player` is the hand's winner or
//   -1 for a drawn hand; a seat's card list is empty when it holds no deadwood.
// - `HandHide()` closes the hand view within 0.55 s. `GameEnd(player)` opens the game view with
//   the totals and stores the statistics of the finished game; its New game control reaches the
//   table's `OnBtnPlayAgain`. `GameEndHide()` closes it and empties the list.
// - `ClearScoreList()` empties the list and changes nothing on screen (a new game started from
//   the settings during a game).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Card;

class ScoreSheet {
 public:
  enum BOUNS : int32_t { NO = 0, GIN = 1, UNDERCUT = 2, BIGGIN = 3 };
  static const char* BounsName(BOUNS bouns);  // "NO", "GIN", "UNDERCUT", "BIGGIN"
  // The points a hand's bonus adds, the one reckoning of the table's points and the sheet's
  // figures: 25 for gin and for an undercut, 31 for big gin (not 30), none for any other kind.
  static constexpr int32_t BounsPoints(BOUNS bouns) {
    return bouns == GIN || bouns == UNDERCUT ? 25 : bouns == BIGGIN ? 31 : 0;
  }

  virtual ~ScoreSheet() = default;

  virtual void SetOpponentName(const std::string& name) = 0;
  virtual void HandEnd(int32_t player, const std::vector<Card*>& youCard,
                       const std::vector<Card*>& opponentCard, int32_t youScore,
                       int32_t opponentScore, BOUNS bouns) = 0;
  virtual void HandHide() = 0;
  virtual void GameEnd(int32_t player) = 0;
  virtual void GameEndHide() = 0;
  virtual void ClearScoreList() = 0;
};
