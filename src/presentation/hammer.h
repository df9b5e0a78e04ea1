// Intent: the knock hammer: a gavel that swings down onto the discard pile when a hand is ended
// by a knock, a gin or a big gin, and hides itself when its animation ends.
//
// Rules kept:
// - The animation is a timeline of picture frames; the content puts the strike frame up at
//   `kStrikeSeconds`, when the table plays the hammer's sound. The picture fades out over the last
//   `kFadeSeconds` and, at `length`, `OnClose()` runs.
// - `Play()` shows the hammer and runs its animation from the start (a strike still under way
//   starts over). `OnClose()` (and `Hide()`) hide it at once and stop what still runs.
// - The hammer never catches a touch: it passes over cards and controls.
// - With reduced motion the swing is left out: nothing shows before the strike frame, then the
//   frames from the strike on play as ever, so the timeline and its sound stay where they were.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/tween.h"
#include "table/knock_hammer.h"

class Hammer : public engine::Image, public KnockHammer {
 public:
  static constexpr float kStrikeSeconds = 0.3f;
  static constexpr float kFadeSeconds = 0.2f;

  // A picture of the animation and the moment it is put up.
  struct Frame {
    float at;
    std::string picture;
  };

  // `frames` in time order, the first at 0; `length` from the start to `OnClose()`.
  Hammer(std::string name, std::vector<Frame> frames, float length);

  void Play() override;
  void Hide() override { OnClose(); }
  void OnClose();

  float Length() const { return length_; }

 private:
  std::vector<Frame> frames_;
  float length_;
  engine::Sequence anim_;
};
