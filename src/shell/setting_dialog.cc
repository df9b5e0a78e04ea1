/*
 * Ties the dialog's controls to the stored settings. Start shows the stored values and sets the
 * actions; an action then writes its value and ends in Changed, which clicks and tells the
 * listeners. The builder must have set the controls before Start runs, while scene may stay null,
 * which only drops sound and music.
 */
#include "shell/setting_dialog.h"

#include "engine/world.h"
#include "ui/base_scene.h"

SettingDialog::SettingDialog(std::string name) : Dialog(std::move(name)) {}

void SettingDialog::Start() {
  const Setting settings(GetWorld()->GetStore());
  switchMusic->action = [this] { SwitchMusic(); };
  switchMusic->SetOn(settings.Get(Setting::IsMusicOn) == 1, false);
  for (const StoredSwitch& s : switches) {
    s.control->SetOn(settings.Get(s.key) == 1, false);
    // Captures the key and control by value, so the action does not depend on the loop variable or
    // on the vector's storage.
    s.control->action = [this, s] {
      Setting(GetWorld()->GetStore()).Set(s.key, s.control->IsOn() ? 1 : 0);
      Changed();
    };
  }
  // Chosen before the action is set, so showing the stored level cannot store it again or click.
  computerLevel->Choose(settings.Get(Setting::ComputerLevel));
  computerLevel->action = [this](int level) {
    Setting(GetWorld()->GetStore()).Set(Setting::ComputerLevel, level);
    Changed();
  };
  gameSpeed->Choose(settings.Get(Setting::GameSpeed));
  gameSpeed->action = [this](int speed) {
    Setting(GetWorld()->GetStore()).Set(Setting::GameSpeed, speed);
    Changed();
  };
}

void SettingDialog::SwitchMusic() {
  const Setting settings(GetWorld()->GetStore());
  if (switchMusic->IsOn()) {
    settings.Set(Setting::IsMusicOn, 1);
    if (scene) scene->PlayBGM();
  } else {
    settings.Set(Setting::IsMusicOn, 0);
    if (scene) scene->PauseBGM();
  }
  Changed();
}

void SettingDialog::Changed() {
  if (scene) scene->PlaySound("btn");
  // A listener must not call OnChange from here, as growing the vector would break this loop.
  for (const auto& listener : listeners_) listener();
}

void SettingDialog::OnChange(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
}

// Compares the key's characters, not its address. The music switch is not in this list, so its key
// gives null.
SwitchButton* SettingDialog::SwitchFor(const StoreKey& key) const {
  for (const StoredSwitch& s : switches) {
    if (std::string_view(s.key.text) == key.text) return s.control;
  }
  return nullptr;
}

void SettingDialog::OnPrivacyPolicy() {
  if (!privacyPolicy.empty()) GetWorld()->GetPlatform().OpenURL(privacyPolicy);
}
