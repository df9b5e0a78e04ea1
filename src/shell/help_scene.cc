/*
 * Handles the help screen's opening, its way back and its tips button.
 */
#include "shell/help_scene.h"

#include "engine/world.h"
#include "records/coach_marks.h"

HelpScene::HelpScene(const ScreenServices& services) : BaseScene("HelpScene", services) {}

void HelpScene::Start() {
  maskPanel->SetActive(true);
  SetMaskScale(0);
  InitBGM();
  SceneOut();
}

void HelpScene::Update() {
  if (BackKeyDown()) OnBtnBack();
}

void HelpScene::OnBtnBack() {
  // Button and back key both land here; the flag lets only the first start the scene change and
  // sound.
  if (isBacking) return;
  SceneIn(StartScene);
  PlaySound("btn");
  isBacking = true;
}

void HelpScene::OnShowTipsAgain() {
  records::ShowMarksAgain(Setting(GetWorld()->GetStore()));
  PlaySound("btn");
  tipsCaption->SetText(kTipsShownAgain);
}
