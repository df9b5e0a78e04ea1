// Intent: the game screen's controller without its pictures: a turn indicator that turns over in
// 0.25 s and whose action faces are real buttons on the canvas, the ending banners as 2.7 s
// states with their sounds, the camera set so the table is 10.8 world units wide, and the hand-over
// to the table 0.35 s after the screen starts, when its cover would have opened.
//
// Rules kept (those the table and a player rely on):
// - The indicator shows one face at a time. A request for the face already shown, or from one
//   action face to another, changes nothing. A turn-over still running when another is asked for
//   is finished at once. The new face replaces the old one halfway (0.125 s); a turn-over onto an
//   action face switches the four action buttons on when it ends (0.25 s).
// - An action button is pressable only while its face is shown and the buttons are switched on;
//   `DisableBtns()` switches them off until the next turn-over onto an action face ends.
// - `OnPlayerTurn(seat, delay)` turns later; a later request never cancels an earlier one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/tween.h"
#include "table/current_screen.h"
#include "table/game_screen.h"

namespace engine {
class Button;
}

class HeadlessGameScreen : public engine::Behaviour, public GameScreen {
 public:
  enum State : int32_t { Enemy = 0, Your = 1, Pass = 2, Knock = 3, Gin = 4, BigGin = 5 };
  static constexpr float kTurnSeconds = 0.25f;
  static constexpr float kBannerSeconds = 2.7f;
  // The screen's entering transition; when it ends the screen hands over to the table.
  static constexpr float kSceneOutSeconds = 0.35f;

  explicit HeadlessGameScreen(CurrentScreen& screen);

  // Runs when the entering transition has ended (the table's first deal).
  std::function<void()> onSceneOut;
  // The action faces (content; the content builder wires their presses to the table).
  engine::Button* btnPass = nullptr;
  engine::Button* btnKnock = nullptr;
  engine::Button* btnGin = nullptr;
  engine::Button* btnBigGin = nullptr;

  void OnPlayerTurn(int32_t playerID) override;
  void OnPlayerTurn(int32_t playerID, float delay) override;
  void TurnToYour() override { TurnToState(Your); }
  void TurnToEnemy() override { TurnToState(Enemy); }
  void OnActionPass(int32_t playerID) override;
  void OnActionKnock() override { TurnToState(Knock); }
  void OnActionGin() override { TurnToState(Gin); }
  void OnActionBigGin() override { TurnToState(BigGin); }
  void DisableBtns() override { SetButtonsOn(false); }
  void EnableBtns() { SetButtonsOn(true); }

  void ShowGinAnim() override { ShowBanner("Gin", "gin"); }
  void ShowUndercutAnim() override { ShowBanner("Undercut", "undercut"); }
  void ShowBigGinAnim() override { ShowBanner("BigGin", "biggin"); }

  void TurnToState(State toState);

  State nowState = Enemy;
  // The face drawn right now (it lags `nowState` by half a turn-over).
  State shownFace = Enemy;
  // The banner on screen, empty when none.
  std::string banner;

 protected:
  void Start() override;

 private:
  static bool IsAction(State state) { return state >= Pass; }
  engine::Button* ButtonOf(State state) const;
  void ShowFace(State face);
  void SetButtonsOn(bool on);
  void ShowBanner(const char* name, const char* sound);

  CurrentScreen& screen_;
  engine::Sequence seq_;
  int bannersRunning_ = 0;
};
