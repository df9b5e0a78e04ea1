// Intent: ask the app's activity about the display's cutout the way a phone answers: by method
// name, so the shell speaks to an Android activity, a desktop stand-in and a test fake alike.
//
// Rules kept:
// - These methods exist: "hasNotchScreen" (a boolean), "getSafeTop" and "getSafeBottom" (screen
//   pixels), and "getSafeLeft" and "getSafeRight" for a phone turned on its side, whose notch is
//   at one end. A method the activity does not know answers false or 0 and logs one line.
// - The run hands its activity to every screen (screen_services.h); a screen handed none has no
//   notch. Main thread only.
#pragma once

#include <string>

class PlayerActivity {
 public:
  virtual ~PlayerActivity() = default;
  virtual bool CallBool(const std::string& method) = 0;
  virtual int CallInt(const std::string& method) = 0;
};

// A desktop's answers: a notch exactly when an inset is above 0 (from `--safe-insets`).
class DesktopActivity : public PlayerActivity {
 public:
  DesktopActivity(int safeTop = 0, int safeBottom = 0, int safeLeft = 0, int safeRight = 0)
      : top_(safeTop), bottom_(safeBottom), left_(safeLeft), right_(safeRight) {}
  bool CallBool(const std::string& method) override;
  int CallInt(const std::string& method) override;

 private:
  int top_, bottom_, left_, right_;
};
