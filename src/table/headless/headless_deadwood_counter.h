// Intent: a seat's deadwood counter as a frame picture with its number in a label beside it,
// moved and sized by the engine's tweens with the end states and times the table relies on.
//
// Rules kept: the frame is this node; the label is a sibling that follows it 5 units higher when
// it moves. Pop-up in 0.3 s to 1 + GetScale(number), away in 0.2 s, lay-off resize in 0.2 s; the
// number is read back from the label.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "table/deadwood_counter.h"

class HeadlessDeadwoodCounter : public engine::Image, public DeadwoodCounter {
 public:
  HeadlessDeadwoodCounter(std::string name, engine::Label& label);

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
