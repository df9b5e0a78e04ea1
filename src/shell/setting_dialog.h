// Intent: the settings dialog: music and sound switches that take effect at once and are kept
// between runs, and the privacy policy page.
//
// Rules kept:
// - On its first frame the switches show the stored values without any motion: music on exactly
//   when "is_music_on" is 1, sound on exactly when "is_sound_on" is 1.
// - The music switch stores 1 or 0 and starts or pauses the music (the start only when a screen
//   is set), then plays "btn". The sound switch stores first and plays "btn" after, so switching
//   sound off makes no click and switching it on does.
// - The privacy policy opens with the system's handler at `privacyPolicy`, which the screen that
//   builds the dialog sets from the service settings; left empty, the button opens nothing.
// - The game screen's settings dialog offers more choices (new game, main menu) below the
//   switches; the builder adds them as plain buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialog.h"
#include "ui/switch_button.h"

class SettingDialog : public Dialog {
 public:
  explicit SettingDialog(std::string name = "SettingDialog");

  void SwitchMusic();
  void SwitchSound();
  void OnPrivacyPolicy();

  std::string privacyPolicy;

  SwitchButton* switchMusic = nullptr;
  SwitchButton* switchSound = nullptr;

 protected:
  void Start() override;
};

// A choice of the game screen's settings dialog below the switches.
struct SettingChoice {
  std::string caption;
  std::function<void()> onClick;
};

// Lays out the settings dialog, inactive, as the last child of `parent`; `scene` plays its sounds
// and its music (may be null).
SettingDialog* BuildSettingDialog(engine::RectNode& parent, BaseScene* scene,
                                  const std::vector<SettingChoice>& choices = {});
