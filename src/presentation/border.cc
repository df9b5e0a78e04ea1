/*
 * Opens and closes the strip in two stages, each a coroutine that starts a pair of tweens, waits
 * out their length and starts the next pair. The routines end without waiting for the second pair,
 * so those tweens are still running when a routine is done.
 */
#include "presentation/border.h"

#include "engine/tween.h"

namespace {

constexpr float kShowTurn = 0.2f;
constexpr float kShowSlide = 0.2f;
constexpr float kHideSlide = 0.3f;
constexpr float kHideTurn = 0.1f;

}  // namespace

Border::Border(std::string name) : engine::Behaviour(std::move(name)) {}

void Border::Reset() {
  for (engine::Image* piece : {center, left, right}) piece->SetColor(engine::Color::Clear());
  center->SetLocalEuler({0, 0, 0});
  left->SetLocalPosition({kEndOffset, 0, 0});
  right->SetLocalPosition({-kEndOffset, 0, 0});
}

void Border::Show() {
  left->SetLocalPosition({kEndOffset, 0, 0});
  right->SetLocalPosition({-kEndOffset, 0, 0});
  left->SetColor(engine::Color::White());
  right->SetColor(engine::Color::White());
  // An earlier Show may have left the ornament at 180; without this it would have nothing left to
  // turn.
  center->SetLocalEuler({0, 0, 0});
  StartRoutine(ShowRoutine());
}

void Border::Hide() { StartRoutine(HideRoutine()); }

engine::Routine Border::ShowRoutine() {
  engine::LocalRotate(*center, {0, 0, 180}, kShowTurn);
  engine::Fade(*center, 1, kShowTurn);
  co_await engine::Wait(kShowTurn);
  engine::LocalMoveX(*left, 0, kShowSlide);
  engine::LocalMoveX(*right, 0, kShowSlide);
}

engine::Routine Border::HideRoutine() {
  engine::LocalMoveX(*left, kEndOffset, kHideSlide).SetEase(engine::Ease::Linear);
  engine::LocalMoveX(*right, -kEndOffset, kHideSlide).SetEase(engine::Ease::Linear);
  co_await engine::Wait(kHideSlide);
  engine::LocalRotate(*center, {0, 0, 0}, kHideTurn);
  engine::Fade(*center, 0, kHideTurn);
}
