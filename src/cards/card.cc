// Each operation keeps the rules state on the card, then hands the look to the view, if any.
#include "cards/card.h"

#include "cards/card_view.h"

// The order is kept by the view alone, so one set before `view` is assigned is lost and has to be
// set again.
void Card::SetSortOrder(int order) {
  if (view) view->SetSortOrder(order);
}

// `curFlag` takes any index as given: 4 is stored as 4, though the view then shows no marker.
void Card::SetFlag(int flagIndex) {
  curFlag = flagIndex;
  if (view) view->ShowFlag(flagIndex);
}

void Card::SetClickable(bool canClick) {
  if (view) view->SetClickable(canClick);
}

// Passing false does not undo all that true did: the view drops the grey but leaves the hit box
// disabled, so a card that may be tapped again also needs SetClickable(true).
void Card::SetJustGet(bool isJust) {
  isJustGet = isJust;
  if (view) view->ShowJustGet(isJust);
}

// The seat is not recorded on the card; it only lets the view choose the pose and timing.
void Card::SendTo(engine::Vec3 pt, int playerID) {
  if (view) view->SendTo(pt, playerID);
}

void Card::OpenTo(engine::Vec3 pt) {
  if (view) view->OpenTo(pt);
}

void Card::ShowFront() {
  if (view) view->ShowFront();
}

void Card::DiscardTo(engine::Vec3 pt) {
  if (view) view->DiscardTo(pt);
}

void Card::MoveTo(engine::Vec3 pt) {
  if (view) view->MoveTo(pt);
}

void Card::OutTo(engine::Vec3 pt, float angle) {
  if (view) view->OutTo(pt, angle);
}

void Card::OutAndTurnTo(engine::Vec3 pt, float angle) {
  if (view) view->OutAndTurnTo(pt, angle);
}

void Card::MoveUp(float dis) {
  if (view) view->MoveUp(dis);
}

void Card::StartShake(float time) {
  if (view) view->StartShake(time);
}

void Card::StopShake() {
  if (view) view->StopShake();
}

// Of the rules state only the marker is cleared here: `isJustGet` and `OnClick` keep their values.
void Card::Reset() {
  curFlag = 0;
  if (view) view->Reset();
}

void Card::SetVisible(bool visible) {
  if (view) view->SetVisible(visible);
}

// With no view, setters drop their value, so a position just set still reads back as the origin.
engine::Vec3 Card::LocalPosition() const { return view ? view->LocalPosition() : engine::Vec3{}; }

void Card::SetLocalPosition(engine::Vec3 pt) {
  if (view) view->SetLocalPosition(pt);
}

engine::Vec3 Card::WorldPosition() const { return view ? view->WorldPosition() : engine::Vec3{}; }

void Card::SetWorldPosition(engine::Vec3 pt) {
  if (view) view->SetWorldPosition(pt);
}

void Card::FinishMotions() {
  if (view) view->FinishMotions();
}

void Card::TweenLocalPosition(engine::Vec3 pt, float duration, float delay) {
  if (view) view->TweenLocalPosition(pt, duration, delay);
}

void Card::TweenLocalX(float x, float duration, float delay) {
  if (view) view->TweenLocalX(x, duration, delay);
}

void Card::TweenLocalY(float y, float duration, float delay) {
  if (view) view->TweenLocalY(y, duration, delay);
}

void Card::TweenLocalRotation(engine::Vec3 euler, float duration) {
  if (view) view->TweenLocalRotation(euler, duration);
}

void Card::TurnFaceUpAtOnce() {
  if (view) view->TurnFaceUpAtOnce();
}

void Card::TurnFaceDownInHandAtOnce() {
  if (view) view->TurnFaceDownInHandAtOnce();
}

// Null for a card without a view, so test the result before using it.
const engine::HitBox* Card::HitArea() const { return view ? view->HitArea() : nullptr; }
