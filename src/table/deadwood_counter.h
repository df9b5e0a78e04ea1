// Intent: a seat's deadwood counter as the table drives it at the end of a hand: placed once,
// popped up with the seat's deadwood, resized after a lay-off and merged into the winner's.
//
// Rules kept:
// - Positions are local canvas positions (1080 units across the screen). `SaveOldPos()` keeps the
//   place as the counter's home, which `Show()` returns to and `GetOldPos()` reports.
// - The counter shows what was written with `SetText` and reads its number back from it.
// - `Show()` pops up within 0.3 s at scale 1 + GetScale(number); `Hide()` shrinks away within
//   0.2 s; `UpdateScale()` resizes to 1 + 0.05 x (number / 10, fraction dropped) within 0.2 s.
// - `DOMoveY` and `DOScale` are linear over the time given; `HideText` fades the number out.
// - `SetAsFirstSibling()` draws it below everything beside it (the merge slides one counter under
//   the other).
#pragma once

#include <string>

#include "engine/math.h"

class DeadwoodCounter {
 public:
  // The extra size a deadwood total gives: 0.1a - 0.005a^2 for a = total / 10 below 10, else 0.5.
  static float GetScale(int deadwood);

  virtual ~DeadwoodCounter() = default;

  virtual void SetPosition(engine::Vec3 pt) = 0;
  virtual void SaveOldPos() = 0;
  virtual engine::Vec3 GetOldPos() const = 0;
  virtual engine::Vec3 LocalPosition() const = 0;
  virtual void SetAsFirstSibling() = 0;

  virtual void SetText(const std::string& str) = 0;
  virtual std::string GetText() const = 0;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void UpdateScale() = 0;
  virtual void DOMoveY(float pt, float time) = 0;
  virtual void DOMoveY(float pt, float time, float delay) = 0;
  virtual void DOScale(float scale, float time) = 0;
  virtual void SetScale(float scale) = 0;
  virtual void HideText(float time) = 0;
  // The extra size of the last pop-up.
  virtual float GetScaleMore() const = 0;
};
