// Intent: a seat's deadwood counter on the table: a frame picture with the seat's deadwood in a
// label beside it, that pops up at the end of a hand larger the more deadwood it shows, resizes
// after a lay-off, and moves, scales and fades as the table merges the two counters.
//
// Rules kept:
// - The frame is this node; the label is a sibling (not a child, so scaling the frame leaves the
//   number's size alone) that follows the frame 5 canvas units higher when it moves.
// - The number is read back from the label, which the table writes as a decimal integer.
// - `Show()` returns to the home kept by `SaveOldPos()` and pops up in 0.3 s to scale
//   1 + GetScale(number), the frame from transparent white, the number from transparent gold;
//   `Hide()` shrinks and fades both away in 0.2 s; `UpdateScale()` resizes the frame in 0.2 s to
//   1 + 0.05 x (number / 10, fraction dropped), a coarser step than the pop-up's curve.
// - Tweens are started beside whatever still runs: the table listens to the merge tweens'
//   completions, so nothing here kills them.
// - Hidden (scale 0, transparent) until the first `Show()`.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "table/deadwood_counter.h"

class DeadwoodFrame : public engine::Image, public DeadwoodCounter {
 public:
  // The number's colour when shown.
  static constexpr engine::Color kTextColor{0.93f, 0.76f, 0.48f, 1};

  DeadwoodFrame(std::string name, engine::Label& label);

  void SetPosition(engine::Vec3 pt) override;
  void SaveOldPos() override { oldPos = engine::Image::LocalPosition(); }
  engine::Vec3 GetOldPos() const override { return oldPos; }
  engine::Vec3 LocalPosition() const override { return engine::Image::LocalPosition(); }
  void SetAsFirstSibling() override { engine::Image::SetAsFirstSibling(); }
  void SetText(const std::string& str) override { textDeadwood.SetText(str); }
  std::string GetText() const override { return textDeadwood.Text(); }

  void Show() override;
  void Hide() override;
  void UpdateScale() override;
  void DOMoveY(float pt, float time) override { DOMoveY(pt, time, 0); }
  void DOMoveY(float pt, float time, float delay) override;
  void DOScale(float scale, float time) override;
  void SetScale(float scale) override { SetLocalScale(scale); }
  void HideText(float time) override;
  float GetScaleMore() const override { return scaleMore; }

  engine::Label& textDeadwood;
  engine::Vec3 oldPos;
  float scaleMore = 0;

 private:
  int Number() const;
};
