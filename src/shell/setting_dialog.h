// Intent: the settings dialog: the player's choices, each taking effect at once and kept between
// runs (music and sound, the computer's level, the hint, the card faces, the game's speed and the
// comforts of play), and the privacy policy page.
//
// Rules kept:
// - On its first frame every control shows its stored value without any motion: a switch is on
//   exactly when its key holds 1; the computer's row chooses the stored level and the speed row
//   the stored speed (a value no row has shows the first, the default).
// - The music switch stores 1 or 0 and starts or pauses the music (the start only when a screen
//   is set), then plays "btn". Every other control stores first and plays "btn" after, so
//   switching sound off makes no click and switching it on does.
// - After every change the listeners given to `OnChange` run, so a screen behind the dialog can
//   follow at once (the game's speed, the hint control, the side the controls sit on).
// - The box is never taller than the screen less a margin. On a short screen (a phone on its
//   side) the dialog is drawn smaller, never below 0.6 of its size, and what still does not fit
//   scrolls under the title, with a bar that shows there is more. It follows the screen's size
//   every frame, as turning a phone or resizing a window changes it.
// - The privacy policy opens with the system's handler at `privacyPolicy`, which the screen that
//   builds the dialog sets from the service settings; left empty, the button opens nothing.
// - The game screen's settings dialog offers more choices (new game, main menu) below the
//   rows; the builder adds them as plain buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/setting.h"
#include "ui/choice_strip.h"
#include "ui/dialog.h"
#include "ui/switch_button.h"

class SettingDialog : public Dialog {
 public:
  explicit SettingDialog(std::string name = "SettingDialog");

  void SwitchMusic();
  void OnPrivacyPolicy();
  // Runs `listener` after every change the player makes here, once the value is stored.
  void OnChange(std::function<void()> listener);

  // A switch that keeps 1 or 0 under its key.
  struct StoredSwitch {
    StoreKey key;
    SwitchButton* control = nullptr;
  };

  std::string privacyPolicy;

  SwitchButton* switchMusic = nullptr;
  // Sound and the other plain switches, in the order they are shown.
  std::vector<StoredSwitch> switches;
  ChoiceStrip* computerLevel = nullptr;
  ChoiceStrip* gameSpeed = nullptr;
  // The rows under the title, scrolling when the box is shorter than they are.
  engine::ScrollView* rows = nullptr;

  // The control kept under `key` among `switches`, or null.
  SwitchButton* SwitchFor(const StoreKey& key) const;

 protected:
  void Start() override;

 private:
  void Changed();

  std::vector<std::function<void()>> listeners_;
};

// A choice of the game screen's settings dialog below the rows.
struct SettingChoice {
  std::string caption;
  std::function<void()> onClick;
};

// Lays out the settings dialog, inactive, as the last child of `parent`; `scene` plays its sounds
// and its music (may be null).
SettingDialog* BuildSettingDialog(engine::RectNode& parent, BaseScene* scene,
                                  const std::vector<SettingChoice>& choices = {});
