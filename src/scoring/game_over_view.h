// Intent: the score sheet laid over the table: at the end of every hand the hand view (each seat's
// deadwood cards and count, the bonus and the hand's points), and when a seat has reached the
// target the game view (one row per hand, the bonuses, the totals and the final picture). It keeps
// the game's list of hand results and stores the statistics that depend on a game's outcome.
//
// Rules kept:
// - This node is the panel; it is inactive while no sheet shows. `HandEnd` activates it, and the
//   ends of the `HandHide` and `GameEndHide` sequences deactivate it.
// - Each of the four transitions is one routine of the panel that runs to its end once started;
//   no later call cuts it short, with one exception: `GameEndHide` stops a game reveal still
//   running (New game shows before the reveal ends) and the fades it began on the ribbon and the
//   final picture, so the result never comes back over the closing sheet. Continue shows
//   2.1 s into a won or lost hand's reveal and 1.85 s into a drawn hand's; the panel goes 0.55 s
//   after `HandHide` and 1.25 s after `GameEndHide`. Hiding a drawn hand fades its picture with
//   the banner, so nothing of the sheet outlasts the mask.
// - Figures come from score_figures.h; the sheet writes them as plain decimal integers.
// - Card images and score-table cells are made from the two templates and live until the next
//   `HandEnd` or `UpdateScroll` destroys them, so a closing sheet keeps its contents while it fades.
// - Sounds go through the parts' `scene`, which may be absent (then the sheet is silent).
// - The sheet's pieces are made by the panel's content builder (game_over_view_content.h) and
//   handed over once as `GameOverParts`; the rest of the game sees the sheet through ScoreSheet,
//   its list of hand results and its outcome, and only tests look at the pieces (`Parts()`).
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "art/picture_names.h"
#include "engine/canvas.h"
#include "engine/coroutine.h"
#include "scoring/game_over_parts.h"
#include "table/score_sheet.h"

class GameOverView : public engine::Group, public ScoreSheet {
 public:
  GameOverView();

  // Takes the pieces the content builder made; called once, before the sheet first shows.
  void UseParts(const GameOverParts& parts) { p_ = parts; }
  const GameOverParts& Parts() const { return p_; }
  // How the sheet's cards are drawn: the deck's face style, as on the table.
  void SetFaceStyle(const art::FaceStyle& style) { faceStyle_ = style; }

  // ---- ScoreSheet
  void SetOpponentName(const std::string& name) override;
  void HandEnd(int32_t player, const std::vector<Card*>& youCard,
               const std::vector<Card*>& opponentCard, int32_t youScore, int32_t opponentScore,
               BOUNS bouns) override;
  void HandHide() override;
  void GameEnd(int32_t player) override;
  void GameEndHide() override;
  void ClearScoreList() override { scoreList.clear(); }
  const std::vector<int32_t>& Scores() const override { return scoreList; }
  // A game's results put in at once, as if its hands had been played (previews, a game taken up
  // again).
  void ReplaceScores(std::vector<int32_t> scores) override { scoreList = std::move(scores); }
  // The game the game view last showed: the seat that reached the target, and the outcome.
  int32_t ReachedTarget() const { return reachPlayer; }
  bool IsFinalWin() const { return isFinalWin; }
  bool IsFinalDraw() const { return isFinalDraw; }

 private:
  // Rebuilds the score table and the totals from `scoreList` and stores the outcome's statistics.
  void UpdateScroll();
  // A card image of suit `color` (1..4) and rank `value` (1..13) in `contentHand` at `pos`,
  // transparent until the reveal shows it.
  engine::Image* AddCard(engine::Vec3 pos, int32_t color, int32_t value);

  // The four sequences (game_over_view_animations.cc).
  void Show();
  engine::Routine ShowAnimation();
  engine::Routine HideAnimation();
  engine::Routine GameEndShowAnimation();
  engine::Routine GameEndHideAnimation();

  void PlaceCards(const std::vector<Card*>& cards, float y, std::vector<engine::Image*>& into);
  std::array<engine::Label*, 8> HandLabels() const;
  engine::Image* FinalPicture() const;
  void PlaySound(const char* name);

  GameOverParts p_;
  art::FaceStyle faceStyle_;
  std::vector<int32_t> scoreList;
  bool isWin = false;
  bool isDrawGame = false;
  int32_t myScore = 0, OtherScore = 0;
  int32_t reachPlayer = 0;
  bool isFinalWin = false;
  bool isFinalDraw = false;
};
