/*
 * Moves a screen in and out through one tween on the scale of the cover's window, and holds the
 * sound, back key, inset and advert handling that screens share. SetBaseContent has to come first;
 * SceneOut then opens the window and ends in EnteringEnded, while SceneIn closes it and ends in
 * OnSceneChange. With no cover, named timers of the same length lead to the same two ends. The
 * music calls do nothing until InitBGM has found or made a player.
 */
#include "ui/base_scene.h"

#include "engine/log.h"
#include "engine/world.h"
#include "ui/bgm.h"
#include "ui/dialog.h"
#include "ui/player_activity.h"
#include "services/ad_manager.h"

BaseScene::BaseScene(std::string name, const ScreenServices& services)
    : engine::Behaviour(std::move(name)), services_(services) {}

void BaseScene::SetBaseContent(const BaseContent& content) {
  content_ = content;
  maskPanel = content.maskPanel;
  maskImage = content.maskImage;
  imageRotatePanel = content.imageRotatePanel;
}

void BaseScene::SetMaskScale(float scale) {
  if (!maskImage) return;
  // The scale is set first because LayOutCover reads it back: at 0.5 the 640-unit window has a
  // half side of 160, which is where the bars begin.
  maskImage->SetLocalScale(scale);
  LayOutCover(content_);
}

// The cover's tween reads and writes the window's scale through SetMaskScale, so the bars follow
// the window within the same frame.
void BaseScene::SceneIn(int32_t index) {
  if (services_.ads) services_.ads->onAdClose = nullptr;
  coverTween_.Kill();
  // A coverless entering still waiting would run EnteringEnded and put back the advert callback
  // cleared above.
  CancelInvoke("SceneOut");
  if (!maskPanel || !maskImage) {  // no cover to watch: the same time, unseen
    // Dropping the earlier timer makes the latest index the one that loads.
    CancelInvoke("SceneChange");
    Invoke("SceneChange", kTransitionSeconds, [this, index] { OnSceneChange(index); });
    return;
  }
  maskPanel->SetActive(true);
  coverTween_ = engine::To(
                    *maskImage, [this] { return maskImage->LocalScale().x; },
                    [this](float s) { SetMaskScale(s); }, 0, kTransitionSeconds)
                    .SetEase(engine::Ease::OutSine)
                    .OnComplete([this, index] { OnSceneChange(index); });
}

void BaseScene::SceneOut() {
  coverTween_.Kill();
  if (!maskPanel || !maskImage) {
    CancelInvoke("SceneOut");
    Invoke("SceneOut", kTransitionSeconds, [this] { EnteringEnded(); });
    return;
  }
  SetMaskScale(0);
  coverTween_ = engine::To(
                    *maskImage, [this] { return maskImage->LocalScale().x; },
                    [this](float s) { SetMaskScale(s); }, kMaskOpenScale, kTransitionSeconds)
                    .SetEase(engine::Ease::InSine)
                    .OnComplete([this] { EnteringEnded(); });
}

void BaseScene::EnteringEnded() {
  // The cover goes down before OnSceneOut, so the hook runs with touches and the back key already
  // open to the screen.
  if (maskPanel) maskPanel->SetActive(false);
  TakeAdClose();
  OnSceneOut();
}

// The advert manager outlives every screen: its callback must not reach a screen that is gone.
void BaseScene::TakeAdClose() {
  if (!services_.ads) return;
  // A captured `this` would dangle once the scene is freed. The lock catches that case, and
  // IsDestroyed a node destroyed but still held elsewhere. The cast holds because the weak pointer
  // comes from this very scene.
  services_.ads->onAdClose = [weak = weak_from_this()] {
    auto node = weak.lock();
    if (node && !node->IsDestroyed()) static_cast<BaseScene&>(*node).onMyAdClose();
  };
}

void BaseScene::OnSceneChange(int32_t index) { GetWorld()->LoadScene(SceneName(index)); }

void BaseScene::DoPlaySound(const std::string& name) {
  if (!soundSwitch_) soundSwitch_.emplace(GetWorld()->GetStore());
  if (soundSwitch_->Get(Setting::IsSoundOn) > 0)
    GetWorld()->GetAudio().PlaySound("Sound/" + name);
}

void BaseScene::InitBGM() {
  bgm = GetWorld()->FindWithTag(BGM::kTag);
  if (!bgm) bgm = GetWorld()->Root().Attach(BGM::Make());
  // A tagged node of another type leaves `music` null.
  music = dynamic_cast<BGM*>(bgm);
}

void BaseScene::PlayBGM() {
  if (music) music->Play();
}

void BaseScene::PauseBGM() {
  if (music) music->Pause();
}

void BaseScene::SwitchBGMMode(int32_t gameMode) {
  if (!music) return;
  if (gameMode == BGMModeGame) {
    music->SwitchGameMode();
  } else {
    music->SwitchMainMode();
  }
}

bool BaseScene::BackKeyDown() const {
  if (!GetWorld()->GetInput().GetKeyDown(engine::Key::Escape)) return false;
  if (services_.ads && services_.ads->IsAdShowing()) return false;
  return !(maskPanel && maskPanel->ActiveSelf());
}

bool BaseScene::BackToOpenDialog() {
  Dialog* top = nullptr;
  GetWorld()->Canvas().Walk([&top](engine::Node& node) {
    auto* dialog = dynamic_cast<Dialog*>(&node);
    if (dialog && dialog->IsDialogShow()) top = dialog;
  });
  // Answered after the walk, so a handler that changes the tree cannot disturb it. The result is
  // true even when OnBack ignores the key mid-opening, which keeps the screen's own back from
  // running.
  if (top) top->OnBack();
  return top != nullptr;
}

bool BaseScene::HasNotchScreen() const {
  return services_.activity != nullptr && services_.activity->CallBool("hasNotchScreen");
}

namespace {
const char* const kSafeLeft = "getSafeLeft";
const char* const kSafeRight = "getSafeRight";
}  // namespace

float BaseScene::SafeInset(const char* method) const {
  return HasNotchScreen() ? NotchInset(method) : 0;
}

float BaseScene::NotchInset(const char* method) const {
  // Callers must have had true from HasNotchScreen, which also proves the activity is not null.
  return static_cast<float>(services_.activity->CallInt(method));
}

float BaseScene::GetSafeInsetTop() const { return SafeInset("getSafeTop"); }
float BaseScene::GetSafeInsetBottom() const { return SafeInset("getSafeBottom"); }
float BaseScene::GetSafeInsetLeft() const { return SafeInset(kSafeLeft); }
float BaseScene::GetSafeInsetRight() const { return SafeInset(kSafeRight); }

engine::Vec2 BaseScene::SafeSidesOnCanvas() const {
  // Asked every frame by a menu's fit, so whether there is a notch is asked once for both sides.
  if (!HasNotchScreen()) return {};
  // Insets count screen pixels: 72 on a screen 1440 wide is a twentieth of it, so it becomes a
  // twentieth of kCanvasWidth.
  const float toCanvas =
      engine::kCanvasWidth / static_cast<float>(GetWorld()->GetPlatform().ScreenWidth());
  return {NotchInset(kSafeLeft) * toCanvas, NotchInset(kSafeRight) * toCanvas};
}

void BaseScene::ShowRotatePanel() {
  if (imageRotatePanel) imageRotatePanel->SetActive(true);
}

void BaseScene::HideRotatePanel() {
  if (imageRotatePanel) imageRotatePanel->SetActive(false);
}

void BaseScene::onMyAdClose() {
  PlayBGM();
  if (services_.ads) services_.ads->RecordAdTime();
  engine::Log("MyScene ad close");
}
