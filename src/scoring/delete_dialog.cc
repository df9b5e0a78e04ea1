/*
 * Builds a two-button question and ties each button to its handler. The builder gives the dialog
 * its frame parts and scene before it wires the buttons, and leaves `action` unset.
 */
#include "scoring/delete_dialog.h"

#include "art/picture_names.h"
#include "ui/base_scene.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

namespace {
constexpr engine::Vec2 kBox{900, 620};
constexpr engine::Vec2 kChoice{340, 110};
}  // namespace

void DeleteDialog::OnYes() {
  if (action) action();
  Hide();
  PlaySound("btn");
}

void DeleteDialog::OnNo() {
  Hide();
  PlaySound("close");
}

void DeleteDialog::PlaySound(const char* name) {
  // Without a scene the button sounds are dropped.
  if (scene) scene->PlaySound(name);
}

DeleteDialog* BuildDeleteDialog(engine::RectNode& parent, BaseScene* scene) {
  shell::DialogFrame frame = shell::BuildDialogFrame(parent, "delDlg", kBox, "Reset", false);
  shell::AddCaption(*frame.parts.content, "Message",
                    "Erase every statistic? This cannot be undone.", {0, 40},
                    {kBox.x - 120, 200}, 46, shell::kInk);
  auto* dialog = frame.parts.root->AddChild<DeleteDialog>("DeleteDialog");
  dialog->SetParts(frame.parts);
  dialog->scene = scene;
  // -620 / 2 + 110 puts both buttons at y = -200.
  const float choiceY = -kBox.y / 2 + 110;
  shell::AddPictureButton(*frame.parts.content, "btnYes", art::kButtonPrimary, "Yes",
                          {-200, choiceY}, kChoice, [dialog] { dialog->OnYes(); });
  // No is also kept as `backButton`, so whatever uses that button gets the choice that never runs
  // `action`.
  dialog->backButton =
      shell::AddPictureButton(*frame.parts.content, "btnNo", art::kButtonSecondary, "No",
                              {200, choiceY}, kChoice, [dialog] { dialog->OnNo(); });
  return dialog;
}
