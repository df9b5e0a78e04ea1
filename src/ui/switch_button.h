// Intent: the on/off switch of the settings dialog: a knob that slides across a track whose
// colour and word change with the state, and an action run after every tap.
//
// Rules kept:
// - A tap turns the switch over with a 0.15 s slide (out-quad), then runs `action`; `SetOn(on,
//   false)` changes the state with no motion at all, as when a dialog shows the stored switches.
// - On: the knob at x 60 over the on track; off: the knob at -60 over the off track. The track
//   of the new state fades in above the other over the slide, which is then hidden. Both tracks
//   stay whole where the switch is: a track slid aside under a square clip would cut its rounded
//   ends off, so the switch keeps its rounded outline through the whole slide. Turned back
//   mid-slide, the returning track starts from the share it showed, so nothing jumps.
// - While a touch that began on the switch is held, the knob is greyed (0.1 s each way).
// - The switch starts on, as a freshly made control does.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/tween.h"

class SwitchButton : public engine::Behaviour {
 public:
  using SwitchAction = std::function<void()>;
  static constexpr float kSlideSeconds = 0.15f;
  static constexpr float kTintSeconds = 0.1f;
  static constexpr float kKnobX = 60;
  static constexpr engine::Color kPressedTint{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1};

  using engine::Behaviour::Behaviour;

  void SetOn(bool on, bool isAnim);
  bool IsOn() const { return isOn; }
  // A completed tap on the switch.
  void OnPointerClick();

  bool isOn = true;
  engine::Image* button = nullptr;  // the knob
  engine::Image* backOn = nullptr;
  engine::Image* backOff = nullptr;
  engine::Button* hitArea = nullptr;  // the tap target over the whole switch
  SwitchAction action;

 protected:
  void Update() override;

 private:
  bool pressed_ = false;
  engine::Tween tint_;
};

// Lays out a switch centred at `centre` in `parent` and returns its controller, wired and on.
SwitchButton* BuildSwitchButton(engine::RectNode& parent, const std::string& name,
                                engine::Vec2 centre);
