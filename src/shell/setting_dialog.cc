#include "shell/setting_dialog.h"

#include "art/picture_names.h"
#include "engine/world.h"
#include "records/setting.h"
#include "ui/base_scene.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

SettingDialog::SettingDialog(std::string name) : Dialog(std::move(name)) {}

void SettingDialog::Start() {
  switchMusic->action = [this] { SwitchMusic(); };
  switchSound->action = [this] { SwitchSound(); };
  const Setting settings(GetWorld()->GetStore());
  switchMusic->SetOn(settings.Get(Setting::IsMusicOn) == 1, false);
  switchSound->SetOn(settings.Get(Setting::IsSoundOn) == 1, false);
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
  if (scene) scene->PlaySound("btn");
}

void SettingDialog::SwitchSound() {
  Setting(GetWorld()->GetStore()).Set(Setting::IsSoundOn, switchSound->IsOn() ? 1 : 0);
  if (scene) scene->PlaySound("btn");
}

void SettingDialog::OnPrivacyPolicy() {
  if (!privacyPolicy.empty()) GetWorld()->GetPlatform().OpenURL(privacyPolicy);
}

namespace {
constexpr float kBoxWidth = 900;
constexpr float kRowHeight = 150;
constexpr float kTopRows = 3;  // title, music, sound
constexpr engine::Vec2 kChoiceSize{520, 130};
}  // namespace

SettingDialog* BuildSettingDialog(engine::RectNode& parent, BaseScene* scene,
                                  const std::vector<SettingChoice>& choices) {
  const float rows = kTopRows + 1 + static_cast<float>(choices.size());
  const engine::Vec2 box{kBoxWidth, rows * kRowHeight + 80};
  shell::DialogFrame f = shell::BuildDialogFrame(parent, "settingDlg", box, "Settings", true);
  engine::Group& content = *f.parts.content;
  auto rowY = [&](float row) { return box.y / 2 - 95 - row * kRowHeight; };

  auto* dialog = f.parts.root->AddChild<SettingDialog>("settingDlg");
  dialog->SetParts(f.parts);
  dialog->scene = scene;
  const char* const names[] = {"Music", "Sound"};
  for (int i = 0; i < 2; ++i) {
    const float y = rowY(static_cast<float>(i + 1));
    shell::AddCaption(content, std::string("text") + names[i], names[i], {-170, y}, {400, 100}, 54,
                      shell::kInk)
        ->SetAlign(engine::TextAlign::Left);
    SwitchButton* control = BuildSwitchButton(content, std::string("switch") + names[i], {230, y});
    (i == 0 ? dialog->switchMusic : dialog->switchSound) = control;
  }
  float row = kTopRows;
  for (const SettingChoice& choice : choices) {
    shell::AddPictureButton(content, "btn" + choice.caption, art::kButtonPrimary, choice.caption,
                            {0, rowY(row++)}, kChoiceSize, choice.onClick);
  }
  shell::AddPictureButton(content, "btnPrivacyPolicy", art::kButtonSecondary, "Privacy policy",
                          {0, rowY(row)}, kChoiceSize, [dialog] { dialog->OnPrivacyPolicy(); });
  return dialog;
}
