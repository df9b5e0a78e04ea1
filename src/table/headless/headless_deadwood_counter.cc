/*
 * Drives a frame and its separate number label as one counter, giving tweens to both where they
 * must move or fade together. The number is kept only as the label's text, so the text has to be
 * set before a pop-up or a resize reads it.
 */
#include "table/headless/headless_deadwood_counter.h"

#include <cstdlib>

#include "engine/tween.h"

using engine::Ease;

HeadlessDeadwoodCounter::HeadlessDeadwoodCounter(std::string name, engine::Label& label)
    : engine::Image(std::move(name)), textDeadwood(label) {
  SetLocalScale(0.0f);
  textDeadwood.SetAlpha(0);
}

// Text with no leading number, such as an empty label, reads as 0.
int HeadlessDeadwoodCounter::Number() const {
  return static_cast<int>(std::strtol(textDeadwood.Text().c_str(), nullptr, 10));
}

void HeadlessDeadwoodCounter::SetPosition(engine::Vec3 pt) {
  SetLocalPosition(pt);
  textDeadwood.SetLocalPosition(pt);
}

void HeadlessDeadwoodCounter::Show() {
  SetLocalPosition(oldPos);
  textDeadwood.SetLocalPosition(oldPos);
  // Kept as well as used here, so GetScaleMore can report the extra size of the last pop-up.
  scaleMore = GetScale(Number());
  SetLocalScale(0.0f);
  SetAlpha(0);
  textDeadwood.SetAlpha(0);
  textDeadwood.SetLocalScale(0.0f);
  engine::Fade(*this, 1, 0.3f);
  engine::Fade(textDeadwood, 1, 0.3f);
  engine::Scale(*this, 1 + scaleMore, 0.3f);
  engine::Scale(textDeadwood, 1.0f, 0.3f);
}

void HeadlessDeadwoodCounter::Hide() {
  engine::Fade(*this, 0, 0.2f);
  engine::Scale(*this, 0.0f, 0.2f);
  engine::Fade(textDeadwood, 0, 0.2f);
  engine::Scale(textDeadwood, 0.0f, 0.2f);
}

void HeadlessDeadwoodCounter::UpdateScale() {
  // The integer division counts full tens: 25 gives 2, so the frame goes to 1.10.
  engine::Scale(*this, 1 + 0.05f * static_cast<float>(Number() / 10), 0.2f);
}

void HeadlessDeadwoodCounter::DOMoveY(float pt, float time, float delay) {
  engine::LocalMoveY(*this, pt, time).SetEase(Ease::Linear).SetDelay(delay);
  engine::LocalMoveY(textDeadwood, pt + 5, time).SetEase(Ease::Linear).SetDelay(delay);
}

void HeadlessDeadwoodCounter::DOScale(float scale, float time) {
  engine::Scale(*this, scale, time).SetEase(Ease::Linear);
}

void HeadlessDeadwoodCounter::HideText(float time) {
  engine::Fade(textDeadwood, 0, time).SetEase(Ease::Linear);
}
