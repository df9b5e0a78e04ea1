// Intent: what the table asks of the game screen's controller: the turn indicator and its action
// controls, the ending banners, the labels it refreshes every frame and the dialogs it opens.
//
// Rules kept:
// - Turn indicator: `OnPlayerTurn` shows a seat's turn (turned over within 0.25 s); with a delay
//   it does so later, and a later request never cancels an earlier one. `OnActionPass(Myself)`
//   offers the Pass control, `OnActionPass(Opponent)` shows the computer's turn. The Knock, Gin and
//   Big Gin controls are offered by their calls; the press of an offered control reaches the
//   table's `OnPassBtn`, `OnKnockBtn`, `OnGinBtn` or `OnBigGinBtn`.
// - `DisableBtns()`: no action control reacts until the indicator next turns onto an action.
// - Each banner shows its bonus caption and plays its sound; it is over after 2.7 s.
// - The table writes the three labels every frame; it opens `rateDialog` and closes `settingDlg`.
#pragma once

#include <cstdint>

#include "engine/math.h"
#include "records/coach_marks.h"
#include "table/dialog_view.h"

namespace engine {
class Label;
}

class GameScreen {
 public:
  virtual ~GameScreen() = default;

  virtual void OnPlayerTurn(int32_t playerID) = 0;
  virtual void OnPlayerTurn(int32_t playerID, float delay) = 0;
  virtual void TurnToYour() = 0;
  virtual void TurnToEnemy() = 0;
  virtual void OnActionPass(int32_t playerID) = 0;
  virtual void OnActionKnock() = 0;
  virtual void OnActionGin() = 0;
  virtual void OnActionBigGin() = 0;
  virtual void DisableBtns() = 0;

  // A tap that could not act, on the card at `at` (world units): the line saying why, the first
  // few times only.
  virtual void ShowTapNotice(records::DeadTap tap, engine::Vec3 at) = 0;

  virtual void ShowGinAnim() = 0;
  virtual void ShowUndercutAnim() = 0;
  virtual void ShowBigGinAnim() = 0;

  // The screen's size in pixels that the screen and the table are laid out for; it changes in the
  // frame the screen lays itself out again after the window changed.
  virtual engine::Vec2 LaidOutPixels() const = 0;

  // Set up with the screen's content.
  engine::Label* textDeadwook = nullptr;
  engine::Label* textMyselfPoint = nullptr;
  engine::Label* textOpponentPoint = nullptr;
  DialogView* rateDialog = nullptr;
  DialogView* settingDlg = nullptr;
};
