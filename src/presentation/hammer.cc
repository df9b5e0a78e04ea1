#include "presentation/hammer.h"

Hammer::Hammer(std::string name, std::vector<Frame> frames, float length)
    : engine::Image(std::move(name)), frames_(std::move(frames)), length_(length) {
  SetCatchesTouches(false);
  SetActive(false);
}

void Hammer::Play() {
  anim_.Kill();
  engine::KillTweens(*this);
  SetActive(true);
  SetAlpha(1);
  anim_ = engine::NewSequence(*this);
  for (const Frame& frame : frames_)
    anim_.InsertCallback(frame.at, [this, picture = frame.picture] { SetPicture(picture); });
  if (!frames_.empty()) SetPicture(frames_.front().picture);
  anim_.Insert(length_ - kFadeSeconds, engine::Fade(*this, 0, kFadeSeconds))
      .InsertCallback(length_, [this] { OnClose(); });
}

void Hammer::OnClose() {
  anim_.Kill();
  SetActive(false);
}
