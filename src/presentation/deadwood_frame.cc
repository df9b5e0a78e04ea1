/*
 * Keeps two sibling nodes, the frame and its number label, in step by giving each its own
 * position, fade and pop-up tween. The label's text doubles as the value that sizes the frame, so
 * it has to be set before Show() or UpdateScale() runs.
 */
#include "presentation/deadwood_frame.h"

#include <cstdlib>

#include "engine/tween.h"

using engine::Ease;

DeadwoodFrame::DeadwoodFrame(std::string name, engine::Label& label)
    : engine::Image(std::move(name)), textDeadwood(label) {
  SetLocalScale(0.0f);
  SetColor(engine::Color::Clear());
  SetCatchesTouches(false);
  textDeadwood.SetLocalScale(0.0f);
  textDeadwood.SetColor(kTextColor.WithAlpha(0));
}

int DeadwoodFrame::Number() const {
  // Text that does not start with a number, an empty one included, counts as 0.
  return static_cast<int>(std::strtol(textDeadwood.Text().c_str(), nullptr, 10));
}

void DeadwoodFrame::SetPosition(engine::Vec3 pt) {
  SetLocalPosition(pt);
  textDeadwood.SetLocalPosition(pt);
}

void DeadwoodFrame::Show() {
  SetLocalPosition(oldPos);
  textDeadwood.SetLocalPosition(oldPos);
  // Read afresh at each pop-up, and kept so that GetScaleMore() reports the same enlargement.
  scaleMore = GetScale(Number());
  SetLocalScale(0.0f);
  SetColor(engine::Color::Clear());
  textDeadwood.SetColor(kTextColor.WithAlpha(0));
  textDeadwood.SetLocalScale(0.0f);
  engine::Fade(*this, 1, 0.3f);
  engine::Fade(textDeadwood, 1, 0.3f);
  engine::Scale(*this, 1 + scaleMore, 0.3f);
  engine::Scale(textDeadwood, 1.0f, 0.3f);
}

void DeadwoodFrame::Hide() {
  engine::Fade(*this, 0, 0.2f);
  engine::Scale(*this, 0.0f, 0.2f);
  engine::Fade(textDeadwood, 0, 0.2f);
  engine::Scale(textDeadwood, 0.0f, 0.2f);
}

void DeadwoodFrame::UpdateScale() {
  // Integer division drops the units: 37 gives 3, so the frame goes to 1.15.
  engine::Scale(*this, 1 + 0.05f * static_cast<float>(Number() / 10), 0.2f);
}

void DeadwoodFrame::DOMoveY(float pt, float time, float delay) {
  engine::LocalMoveY(*this, pt, time).SetEase(Ease::Linear).SetDelay(delay);
  // Same time, ease and delay as the frame, so both arrive together.
  engine::LocalMoveY(textDeadwood, pt + 5, time).SetEase(Ease::Linear).SetDelay(delay);
}

void DeadwoodFrame::DOScale(float scale, float time) {
  engine::Scale(*this, scale, time).SetEase(Ease::Linear);
}

void DeadwoodFrame::HideText(float time) {
  engine::Fade(textDeadwood, 0, time).SetEase(Ease::Linear);
}
