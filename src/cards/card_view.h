// Intent: the card as the rules and the table see it on screen: what each operation leaves the
// card showing, and when, without knowing how it is drawn.
//
// Rules kept:
// - The game never waits for a motion: it schedules its own next step after a fixed time. Each
//   operation below states the end state it reaches and when; the presentation decides the look.
// - A motion asked for while another runs on the same track does not queue: the older one is
//   finished at once (its end values taken), then the new one starts from there.
// - Positions are local positions of the card on the table, in world units (x right, y up, z = 0);
//   angles are degrees in the table plane.
// - The rules state of a card (`isJustGet`, `curFlag`, the tap handler) lives in `Card`; a view
//   only shows it. `Card` forwards to its view and does nothing on screen without one, so the
//   rules run and are tested with no screen at all.
#pragma once

#include "engine/math.h"

namespace engine {
class HitBox;
}

class CardView {
 public:
  virtual ~CardView() = default;

  // Drawn above every card of lower order; its hit box nearer the viewer, so a tap on
  // overlapping cards reaches the highest order.
  virtual void SetSortOrder(int order) = 0;
  // Meld marker 1, 2 or 3; any other value shows none.
  virtual void ShowFlag(int flagIndex) = 0;
  virtual void SetClickable(bool canClick) = 0;
  // True greys the face and disables the hit box; false only removes the grey.
  virtual void ShowJustGet(bool isJust) = 0;

  // At `pt` after 0.6 s face up (seat 0) or after 0.4 s face down, turned 180 in the plane (seat 1).
  virtual void SendTo(engine::Vec3 pt, int playerID) = 0;
  // Face up at `pt` after 0.7 s.
  virtual void OpenTo(engine::Vec3 pt) = 0;
  // Face up and straight at once.
  virtual void ShowFront() = 0;
  // Face up at once, at `pt` after 0.5 s.
  virtual void DiscardTo(engine::Vec3 pt) = 0;
  // At `pt`, flat, after 0.35 s.
  virtual void MoveTo(engine::Vec3 pt) = 0;
  // At `pt`, turned by `angle`, after 0.35 s.
  virtual void OutTo(engine::Vec3 pt, float angle) = 0;
  // Face up at once, at `pt` turned by `angle` after 0.8 s.
  virtual void OutAndTurnTo(engine::Vec3 pt, float angle) = 0;
  // Shown lifted in proportion to `dis` (0 = flat); the position does not change.
  virtual void MoveUp(float dis) = 0;
  // Two hops, back at its place after 4 x `time`.
  virtual void StartShake(float time) = 0;
  // A running hop ends at once with the card at its place.
  virtual void StopShake() = 0;
  // After 0.35 s face down, straight and unscaled, marker cleared, hit box disabled; not moved.
  virtual void Reset() = 0;

  // Placement the game does itself.
  virtual void SetVisible(bool visible) = 0;
  virtual engine::Vec3 LocalPosition() const = 0;
  virtual void SetLocalPosition(engine::Vec3 pt) = 0;
  virtual engine::Vec3 WorldPosition() const = 0;
  // At `pt` at once, and held there: every motion of the card ends first (its end values taken,
  // then this place), so none pulls the card away again in the frames that follow.
  virtual void SetWorldPosition(engine::Vec3 pt) = 0;
  // Every motion of the card ends at once, at its end values.
  virtual void FinishMotions() = 0;
  // Tweens of the card's local position (default easing), starting after `delay`; the start value
  // is read when the tween starts.
  virtual void TweenLocalPosition(engine::Vec3 pt, float duration, float delay = 0) = 0;
  virtual void TweenLocalX(float x, float duration, float delay = 0) = 0;
  virtual void TweenLocalY(float y, float duration, float delay = 0) = 0;
  // Turns the card in the table plane by the shortest way (default easing).
  virtual void TweenLocalRotation(engine::Vec3 euler, float duration) = 0;
  // Face up, at once.
  virtual void TurnFaceUpAtOnce() = 0;
  // Face down in the pose of the computer's hand (turned 180 in the plane), at once.
  virtual void TurnFaceDownInHandAtOnce() = 0;

  // The card's tap area, for the table's drag input.
  virtual const engine::HitBox* HitArea() const = 0;
};
