/*
 * Plays a picture animation from one sequence: a callback per frame swaps the picture, then a fade
 * and a closing callback end it. Play() stops the previous run first, so callbacks of two runs
 * never mix.
 */
#include "presentation/hammer.h"

#include "engine/world.h"
#include "records/setting.h"

Hammer::Hammer(std::string name, std::vector<Frame> frames, float length)
    : engine::Image(std::move(name)), frames_(std::move(frames)), length_(length) {
  SetCatchesTouches(false);
  SetActive(false);
}

void Hammer::Play() {
  anim_.Kill();
  engine::KillTweens(*this);
  SetActive(true);
  // With reduced motion there is no swing: the hammer shows from its strike on.
  const bool still = Setting(GetWorld()->GetStore()).Get(Setting::IsReducedMotion) == 1;
  SetAlpha(still ? 0 : 1);
  anim_ = engine::NewSequence(*this);
  bool shown = !still;
  for (const Frame& frame : frames_) {
    // Skips only until one frame is queued; that frame's callback also restores the opacity.
    if (!shown && frame.at < kStrikeSeconds) continue;
    anim_.InsertCallback(frame.at, [this, reveal = !shown, picture = frame.picture] {
      SetPicture(picture);
      if (reveal) SetAlpha(1);
    });
    shown = true;
  }
  // Replaces the last run's picture before the first callback fires.
  if (!frames_.empty()) SetPicture(frames_.front().picture);
  anim_.Insert(length_ - kFadeSeconds, engine::Fade(*this, 0, kFadeSeconds))
      .InsertCallback(length_, [this] { OnClose(); });
}

void Hammer::OnClose() {
  anim_.Kill();
  SetActive(false);
}
