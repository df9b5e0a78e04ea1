/*
 * Runs a dialog's opening and closing as timed routines, guarded by two flags: `isShow` says
 * whether it counts as open, `isAnimation` turns away calls while it moves. SetParts must come
 * before Show, and has to supply the dim and the box along with `root`, the only part tested.
 */
#include "ui/dialog.h"

#include "engine/tween.h"
#include "ui/base_scene.h"

namespace {
constexpr float kClosedScale = 0.8f;
constexpr float kOvershootScale = 1.05f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
}  // namespace

Dialog::Dialog(std::string name) : engine::Behaviour(std::move(name)) {}

void Dialog::SetParts(const DialogParts& parts) {
  root = parts.root;
  maskPanel = parts.maskPanel;
  content = parts.content;
  if (parts.btnClose) parts.btnClose->SetOnClick([this] { OnClose(); });
  backButton = parts.btnClose;
}

void Dialog::OnBack() {
  if (isAnimation || !isShow) return;
  if (backButton) {
    backButton->Click();
  } else {
    Hide();
  }
}

void Dialog::Show() {
  if (isAnimation || !root) return;
  root->SetActive(true);
  // Each opening starts again from the closed look, whatever the last animation left behind.
  content->SetLocalScale({kClosedScale, kClosedScale, 1});
  content->SetAlpha(0);
  maskPanel->SetColor({0, 0, 0, 0});
  engine::Fade(*maskPanel, kDimAlpha, kOpenSeconds);
  isShow = true;
  isAnimation = true;
  StopAllRoutines();
  StartRoutine(OpenSteps());
}

engine::Routine Dialog::OpenSteps() {
  engine::Fade(*content, 1, kGrowSeconds);
  engine::Scale(*content, {kOvershootScale, kOvershootScale, 1}, kGrowSeconds);
  if (scene) scene->PlaySound("dialog");
  co_await engine::Wait(kGrowSeconds);
  engine::Scale(*content, {1, 1, 1}, kSettleSeconds);
  co_await engine::Wait(kSettleSeconds);
  // The two waits add up to kOpenSeconds (0.2 + 0.1 = 0.3), so the dim has finished its fade
  // before Hide can start the opposite one. Keep the sums equal when changing a duration.
  isAnimation = false;
}

void Dialog::Hide() {
  if (isAnimation || !root) return;
  isShow = false;
  StopAllRoutines();
  StartRoutine(CloseSteps());
  if (scene) scene->PlaySound("dialogClose");
}

engine::Routine Dialog::CloseSteps() {
  engine::Fade(*maskPanel, 0, kCloseSeconds);
  isAnimation = true;
  engine::Fade(*content, 0, kCloseSeconds);
  engine::Scale(*content, {kClosedScale, kClosedScale, 1}, kCloseSeconds);
  co_await engine::Wait(kCloseSeconds);
  root->SetActive(false);
  isAnimation = false;
}
