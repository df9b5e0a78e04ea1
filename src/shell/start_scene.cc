/*
 * Runs the start menu: the first frame prepares the platform, music and layout, then button
 * handlers lead to another screen, a dialog or an outside link. Screen changes go through Leave,
 * which also locks the menu until Start unlocks it. A kept game that can continue puts the
 * continue dialog before the game screen.
 */
#include "shell/start_scene.h"

#include "engine/world.h"
#include "shell/contact_link.h"

StartScene::StartScene(const ScreenServices& services) : BaseScene("StartScene", services) {}

void StartScene::Start() {
  engine::World& world = *GetWorld();
  engine::Platform& platform = world.GetPlatform();
  platform.SetTargetFrameRate(kFrameRate);
  platform.SetMultiTouch(false);
  InitBGM();
  SwitchBGMMode(BGMModeMain);
  world.Tweens().Reserve(kTweenRoom, kSequenceRoom);

  if (isFirstIn) {
    maskPanel->SetActive(false);
    SetMaskScale(kMaskOpenScale);
    if (startServices) startServices();
    TakeAdClose();
  } else {
    maskPanel->SetActive(true);
    SetMaskScale(0);
    SceneOut();
  }

  // Insets come in screen pixels but sizes are in canvas units: with a canvas 1080 wide on a
  // 1440-pixel screen the factor is 0.75, so an 80-pixel inset becomes 60 units.
  const float toCanvas = engine::kCanvasWidth / static_cast<float>(platform.ScreenWidth());
  bottomSafe->SetSize({engine::kCanvasWidth, GetSafeInsetBottom() * toCanvas});
  // The gear sits in the top corner, where a notch would hide it.
  btnSetting->SetAnchoredPosition(btnSetting->AnchoredPosition() -
                                  engine::Vec2{0, GetSafeInsetTop() * toCanvas});
  SetMenuEnabled(true);
  if (fullScreen) platform.SetFullScreen(true);
  // A game left in the middle is the first thing a returning player wants back.
  if (isFirstIn && kept != nullptr && kept->CanContinue()) continueDlg->Show();
}

void StartScene::Update() {
  // BackToOpenDialog runs only on a back press, and its true result means a dialog took that
  // press.
  if (BackKeyDown() && !BackToOpenDialog()) quitDlg->Show();
}

std::array<engine::Button*, 4> StartScene::MenuButtons() const {
  return {btnPlay, btnSetting, btnStats, btnHelp};
}

void StartScene::SetMenuEnabled(bool enabled) {
  for (engine::Button* button : MenuButtons()) button->SetInteractable(enabled);
}

void StartScene::Leave(int32_t index) {
  SceneIn(index);
  PlaySound("btn");
  SetMenuEnabled(false);
}

void StartScene::OnStart() {
  if (kept != nullptr && kept->CanContinue()) {
    continueDlg->Show();
  } else {
    Leave(GameScene);
  }
}

void StartScene::OnContinueGame() {
  // Needs a non-null kept, which both places that show the dialog check first.
  kept->resumeNext = true;
  continueDlg->Hide();
  Leave(GameScene);
}

void StartScene::OnNewGame() {
  kept->Forget();
  continueDlg->Hide();
  Leave(GameScene);
}

void StartScene::OnStatistics() { Leave(RecordScene); }
void StartScene::OnHelp() { Leave(HelpScene); }
void StartScene::OnSetting() { settingDlg->Show(); }

void StartScene::OnContactUs() {
  if (links.contact.empty()) return;
  GetWorld()->GetPlatform().OpenURL(shell::ContactLink(links.contact, kProductName));
  Report("contact_us");
}

void StartScene::OnRate() {
  if (links.rate.empty()) return;
  GetWorld()->GetPlatform().OpenURL(links.rate);
  Report("rate_us");
}

void StartScene::OnQuitGame() { GetWorld()->GetPlatform().Quit(); }

void StartScene::Report(const char* event) {
  // Without analytics the event is dropped, so callers need no check.
  if (analytics) analytics->LogEvent(event);
}
