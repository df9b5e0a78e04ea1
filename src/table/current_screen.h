// Intent: what the table asks of the screen it is shown on: sounds, the unsafe strips of a
// notched phone, leaving for another screen and the busy spinner before an advert.
//
// Rules kept:
// - `PlaySound(name)` is the one path of every sound effect of a screen; it plays once, if sound is
//   switched on, overlapping what still plays. It is not virtual: it tells the listener (a trace)
//   and then hands the sound to the implementation, so every implementation is observed alike.
// - Insets are screen pixels, 0 on a screen without a notch.
// - `SceneIn(index)` closes this screen; the screen `index` is loaded once its cover has closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CurrentScreen {
 public:
  enum SceneIndex : int32_t { StartScene = 0, RecordScene = 1, HelpScene = 2, GameScene = 3 };
  // The name the engine loads for each screen.
  static const char* SceneName(int32_t index);

  using SoundListener = std::function<void(const std::string& name)>;

  virtual ~CurrentScreen() = default;

  void PlaySound(const std::string& name) {
    if (soundListener_) soundListener_(name);
    DoPlaySound(name);
  }
  void SetSoundListener(SoundListener listener) { soundListener_ = std::move(listener); }

  virtual float GetSafeInsetTop() const = 0;
  virtual float GetSafeInsetBottom() const = 0;
  // The sides' cutouts of a phone turned on its side, screen pixels.
  virtual float GetSafeInsetLeft() const = 0;
  virtual float GetSafeInsetRight() const = 0;
  virtual void SceneIn(int32_t index) = 0;
  virtual void ShowRotatePanel() = 0;
  virtual void HideRotatePanel() = 0;

 protected:
  virtual void DoPlaySound(const std::string& name) = 0;

 private:
  SoundListener soundListener_;
};
