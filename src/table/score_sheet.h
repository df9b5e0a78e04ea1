// Intent: the running score sheet as the table hands it each finished hand and the end of a game.
//
// Rules kept:
// - `HandEnd` records the hand in the sheet's list of hand results and opens the hand view; its
//   Continue control then reaches the table's `OnBtnContinue`. `player` is the hand's winner
//   (`Myself` for the human) or -1 for a drawn hand; a seat's card list is empty when it holds no deadwood.
// - `HandHide()` closes the hand view within 0.55 s. `GameEnd(player)` opens the game view with
//   the totals and stores the statistics of the finished game; its New game control reaches the
//   table's `OnBtnPlayAgain`. `GameEndHide()` closes it and empties the list.
// - `ClearScoreList()` empties the list and changes nothing on screen (a new game started from
//   the settings during a game); `ReplaceScores` puts in the list of a game taken up again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/hand_bonus.h"

class Card;

// The bonus kinds and their points (`BOUNS`, `BounsPoints`) come from the rules below the table.
class ScoreSheet : public HandBonus {
 public:
  static const char* BounsName(BOUNS bouns);  // "NO", "GIN", "UNDERCUT", "BIGGIN"
  // The human's seat as the table numbers the seats, which the sheet's figures are told from.
  static constexpr int32_t Myself = 0;

  virtual ~ScoreSheet() = default;

  virtual void SetOpponentName(const std::string& name) = 0;
  virtual void HandEnd(int32_t player, const std::vector<Card*>& youCard,
                       const std::vector<Card*>& opponentCard, int32_t youScore,
                       int32_t opponentScore, BOUNS bouns) = 0;
  virtual void HandHide() = 0;
  virtual void GameEnd(int32_t player) = 0;
  virtual void GameEndHide() = 0;
  virtual void ClearScoreList() = 0;
  // The game's hand results so far, positive where the human won the hand, negative where the
  // computer did, 0 for a drawn hand.
  virtual const std::vector<int32_t>& Scores() const = 0;
  virtual void ReplaceScores(std::vector<int32_t> scores) = 0;
};
