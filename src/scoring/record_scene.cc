/*
 * Runs the statistics screen: Start wires the dialog's Yes and fills the value cells, which the
 * builder must have set by then, since LoadScore writes through them untested.
 */
#include "scoring/record_scene.h"

#include "engine/world.h"

void RecordScene::Start() {
  delDlg->action = [this] { OnDialogYes(); };
  maskPanel->SetActive(true);
  SetMaskScale(0);
  InitBGM();
  LoadScore();
  SceneOut();
}

void RecordScene::LoadScore() {
  const auto rows = scoring::ReadScoreRows(Setting(GetWorld()->GetStore()));
  for (size_t i = 0; i < rows.size(); ++i) listScore[i]->SetText(rows[i].Text());
}

void RecordScene::Update() {
  // The dialog is asked first, so a back press it takes does not also leave the screen.
  if (BackKeyDown() && !BackToOpenDialog()) OnBtnBack();
}

void RecordScene::OnBtnBack() {
  if (isBacking) return;
  SceneIn(StartScene);
  PlaySound("btn");
  isBacking = true;
}

void RecordScene::OnBtnDelete() {
  delDlg->Show();
  PlaySound("btn");
}

void RecordScene::OnDialogYes() {
  scoring::ResetStatistics(Setting(GetWorld()->GetStore()));
  LoadScore();
}
