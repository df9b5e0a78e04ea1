// Intent: the screen the table is shown on, without the shell: sounds go to the engine's audio
// as "Sound/" + name while sound is switched on, the insets are fixed numbers, leaving takes the
// 0.35 s of the real cover and then loads the next screen, and the busy spinner is a flag.
//
// Rules kept: the same end states and times as the shell's screen, so the table behaves alike on
// both; the screen asked for by `SceneIn` is remembered for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node.h"
#include "table/current_screen.h"

class HeadlessScreen : public engine::Node, public CurrentScreen {
 public:
  // The length of the leaving cover.
  static constexpr float kCoverSeconds = 0.35f;

  HeadlessScreen(float insetTop, float insetBottom);

  float GetSafeInsetTop() const override { return insetTop_; }
  float GetSafeInsetBottom() const override { return insetBottom_; }
  void SceneIn(int32_t index) override;
  void ShowRotatePanel() override { rotatePanelShown = true; }
  void HideRotatePanel() override { rotatePanelShown = false; }

  bool rotatePanelShown = false;
  // The screen asked for, from the moment it was asked.
  std::optional<int32_t> sceneRequested;
  // Runs when the cover has closed; by default the engine loads the screen by name.
  std::function<void(int32_t index)> onSceneChange;

 protected:
  void DoPlaySound(const std::string& name) override;

 private:
  float insetTop_, insetBottom_;
};
