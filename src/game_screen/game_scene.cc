/*
 * Carries the game screen from its first frame to the way out. `Start` lays it out and sets the
 * cover opening; `OnSceneOut` then hands play to the desk, which calls back through the turn,
 * button and notice methods. `Update` follows the window, reads the keys and keeps the pile's glow
 * in step with the held card. `BuildGameScene` fills in the pointers used here, so a new one has
 * to be set there before the first frame runs.
 */
#include "game_screen/game_scene.h"

#include "engine/world.h"
#include "presentation/card_table.h"
#include "presentation/coach_bubble.h"
#include "records/setting.h"
#include "scoring/game_over_view.h"
#include "table/game_desk.h"
#include "table/kept_game.h"
#include "ui/dialog.h"

GameScene::GameScene(const ScreenServices& services) : BaseScene("GameScene", services) {}

void GameScene::Start() {
  engine::World& world = *GetWorld();
  engine::Camera& camera = world.GetCamera();
  // The size and hand this layout is made for are kept, as `FollowTheScreen` lays out again once
  // they differ.
  laidOutWidth_ = camera.PixelWidth();
  laidOutHeight_ = camera.PixelHeight();
  laidOutLeftHanded_ = LeftHanded();
  LayOutScreen(GameDesk::LayoutFor(LaidOutPixels(), *this, settings));
  camera.SetPosition({0, 0, -kCameraDistance});

  if (trace != nullptr)
    tableTrace_ = std::make_unique<TableTrace>(*trace, world, *myDesk, *this);
  InitBGM();
  SwitchBGMMode(BGMModeGame);
  maskPanel->SetActive(true);
  SetMaskScale(0);
  turnBtn->action = [this] { EnableBtns(); };
  SceneOut();
}

void GameScene::Update() {
  FollowTheScreen();
  const engine::Input& input = GetWorld()->GetInput();
  if (input.GetKeyDown(engine::Key::Num1)) ShowGinAnim();
  if (input.GetKeyDown(engine::Key::Num2)) ShowUndercutAnim();
  if (input.GetKeyDown(engine::Key::Num3)) ShowBigGinAnim();
  if (BackKeyDown() && !BackToOpenDialog()) exitGameDlg->Show();
  // The glow under the pile shows while a card is held up by a drag or raised by a tap, where
  // the table's layout (which may change with the window) puts the pile; hidden, it is not
  // placed, as the layout is not free.
  constexpr float kUnit = engine::kCanvasUnitsPerWorldUnit;
  const bool held = myDesk->IsDragging() || myDesk->HasRaisedCard();
  pileGlow->SetActive(held);
  if (!held) return;
  pileGlow->SetAnchoredPosition({myDesk->PileX() * kUnit, myDesk->GetGameCenterY() * kUnit});
  // With no card over it, the glow's full middle would be a block of gold: it is faint there.
  pileGlow->SetColor({1, 1, 1, myDesk->PileTop() != nullptr ? 1.0f : 0.35f});
}

void GameScene::ShowTapNotice(records::DeadTap tap, engine::Vec3 at) {
  if (!records::TakeTapNotice(*settings)) return;
  constexpr float kUnit = engine::kCanvasUnitsPerWorldUnit;
  // Above the card, pointing down at it.
  tapNotice->Show(records::DeadTapLine(tap),
                  {at.x * kUnit, (at.y + Card::CardHeight / 2) * kUnit + 12}, true);
  // The hide still pending from an earlier notice has to go first: with notices at 0 s and 2 s, it
  // would take the second down at 2.5 s, after half a second. Cancelled, the second stays until
  // 4.5 s.
  CancelInvoke("hideTapNotice");
  Invoke("hideTapNotice", kTapNoticeSeconds, [this] { tapNotice->Hide(); });
}

void GameScene::OnSceneOut() {
  dealt_ = true;
  SavedGame game;
  model::Hand hand;
  // The game is read only when a resume was asked for. The request is dropped below whether or not
  // the read succeeds, so it serves one opening, and a failed read falls through to a fresh deal.
  const bool resume = kept != nullptr && kept->resumeNext && kept->Read(game, hand);
  if (kept != nullptr) kept->resumeNext = false;
  if (resume) {
    myDesk->Resume(game, hand);
  } else {
    myDesk->GameBegin();
  }
}

void GameScene::OnPlayerTurn(int32_t playerID) {
  turnBtn->TurnToState(playerID == GameDesk::Myself ? TurnButton::Your : TurnButton::Enemy);
}

void GameScene::OnPlayerTurn(int32_t playerID, float delay) {
  if (playerID == GameDesk::Myself) {
    Invoke("TurnToYour", delay, [this] { TurnToYour(); });
  } else {
    Invoke("TurnToEnemy", delay, [this] { TurnToEnemy(); });
  }
}

void GameScene::OnActionPass(int32_t playerID) {
  // The player's side turns to Pass, not Your; `CoachOverlay` reads that state as the first card's
  // offer.
  turnBtn->TurnToState(playerID == GameDesk::Myself ? TurnButton::Pass : TurnButton::Enemy);
}

void GameScene::SetButtonsOn(bool on) {
  for (engine::Button* button : {btnPass, btnKnock, btnGin, btnBigGin})
    button->SetInteractable(on);
}

void GameScene::OnSetting() { settingDlg->Show(); }

void GameScene::ApplyFaceStyle() {
  const art::FaceStyle style{settings->Get(Setting::IsFourColourDeck) != 0,
                             settings->Get(Setting::IsLargeIndices) != 0};
  // Either part may still be null, and is then passed over; `BuildGameScene` calls this once both
  // are set.
  if (cardTable != nullptr) cardTable->ShowFaceStyle(style);
  if (scoreSheet != nullptr) scoreSheet->SetFaceStyle(style);
}

bool GameScene::HandUnderWay() const {
  // A button counts as waiting only if its parents are active too, so one inside a hidden sheet
  // does not; neither does a null one.
  const auto waiting = [](const engine::Button* b) { return b && b->ActiveInHierarchy(); };
  return dealt_ && !waiting(btnContinue) && !waiting(btnNewGame);
}

void GameScene::OnExitGame() {
  if (HandUnderWay()) {
    exitGameDlg->Show();
    return;
  }
  SceneIn(StartScene);
  PlaySound("btn");
}

void GameScene::SendEvent(const char* name) {
  if (analytics) analytics->LogEvent(name);
}

void GameScene::ShowRateDialog() {
  rateDialog->Show();
  SendEvent("rate_begin");
}

void GameScene::OnRateFiveStars() {
  // Stored before the link is looked at, so the answer is kept even when there is no page to open.
  settings->Set(Setting::HaveRated, 1);
  if (!links.rate.empty()) GetWorld()->GetPlatform().OpenURL(links.rate);
  rateDialog->Hide();
  SendEvent("rate_5");
}

void GameScene::OnRateOneFourStars() {
  rateDialog->Hide();
  SendEvent("rate_1_4");
}

void GameScene::OnRateClose() {
  rateDialog->Hide();
  SendEvent("rate_end");
}
