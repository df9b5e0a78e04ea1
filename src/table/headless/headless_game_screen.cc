/*
 * Runs the turn indicator, its action buttons and the ending banners on timers. Turn requests end
 * in TurnToState, which records the new state at once and leaves the face and the buttons to a
 * sequence. The four buttons must be set before Start, since showing a face touches each of them.
 */
#include "table/headless/headless_game_screen.h"

#include <cmath>

#include "engine/canvas.h"
#include "engine/world.h"
#include "table/game_desk.h"

HeadlessGameScreen::HeadlessGameScreen(CurrentScreen& screen)
    : engine::Behaviour("GameScene"), screen_(screen) {}

void HeadlessGameScreen::Start() {
  // With the camera 10 units in front of the table, this field of view shows it 10.8 units wide
  // whatever the screen's aspect ratio.
  engine::World& world = *GetWorld();
  engine::Camera& camera = world.GetCamera();
  // At 1080 by 1920 this is 960: the angle is 2 * atan(0.96), about 87.7 degrees, and 10 units
  // away the half width is 5.4.
  const float halfHeight =
      static_cast<float>(camera.PixelHeight()) * 1080 / camera.PixelWidth() * 0.5f;
  camera.SetFieldOfView(2 * std::atan(halfHeight / 1000) * 180 / 3.14159265f);
  camera.SetPosition({0, 0, -10});

  ShowFace(nowState);
  Invoke("OnSceneOut", kSceneOutSeconds, [this] {
    if (onSceneOut) onSceneOut();
  });
}

engine::Button* HeadlessGameScreen::ButtonOf(State state) const {
  switch (state) {
    case Pass: return btnPass;
    case Knock: return btnKnock;
    case Gin: return btnGin;
    case BigGin: return btnBigGin;
    default: return nullptr;
  }
}

void HeadlessGameScreen::ShowFace(State face) {
  shownFace = face;
  for (State s : {Pass, Knock, Gin, BigGin}) ButtonOf(s)->SetActive(s == face);
}

void HeadlessGameScreen::SetButtonsOn(bool on) {
  for (State s : {Pass, Knock, Gin, BigGin}) ButtonOf(s)->SetInteractable(on);
}

void HeadlessGameScreen::TurnToState(State toState) {
  if (toState == nowState) return;
  if (IsAction(nowState) && IsAction(toState)) return;
  // A turn-over still running ends at once, its face swap and button switch included.
  seq_.Complete();
  const bool ontoAction = IsAction(toState);
  // Set before the face changes, so a repeated request during the turn-over is dropped.
  nowState = toState;
  seq_ = engine::NewSequence(*this)
             .InsertCallback(kTurnSeconds / 2, [this, toState] { ShowFace(toState); })
             .InsertCallback(kTurnSeconds, [this, ontoAction] {
               if (ontoAction) EnableBtns();
             });
}

void HeadlessGameScreen::OnPlayerTurn(int32_t playerID) {
  TurnToState(playerID == GameDesk::Myself ? Your : Enemy);
}

void HeadlessGameScreen::OnPlayerTurn(int32_t playerID, float delay) {
  if (playerID == GameDesk::Myself) {
    // The state is compared when the delay ends, not when the request is made.
    Invoke("TurnToYour", delay, [this] { TurnToYour(); });
  } else {
    Invoke("TurnToEnemy", delay, [this] { TurnToEnemy(); });
  }
}

void HeadlessGameScreen::OnActionPass(int32_t playerID) {
  TurnToState(playerID == GameDesk::Myself ? Pass : Enemy);
}

void HeadlessGameScreen::ShowBanner(const char* name, const char* sound) {
  banner = name;
  ++bannersRunning_;
  screen_.PlaySound(sound);
  Invoke("BannerOver", kBannerSeconds, [this] {
    // Counted because banners can overlap: if a second starts 1 s after the first, the first timer
    // leaves 1 and the name stays until 3.7 s.
    if (--bannersRunning_ == 0) banner.clear();
  });
}
