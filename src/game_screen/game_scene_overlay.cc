/*
 * Builds the layers that lie over the table and wires them to the controller. Each builder adds
 * nodes under the canvas and stores in the scene the pointers that the controller later fades,
 * sizes or opens. The dialogs' buttons hold a raw pointer to the scene, which must therefore
 * outlive them; they read `myDesk` and `settingDlg` at the tap, not while building. Later siblings
 * are drawn above earlier ones, so the order of the calls decides what covers what.
 */
#include "game_screen/game_scene_overlay.h"

#include "art/picture_names.h"
#include "game_screen/game_scene.h"
#include "presentation/indicator_content.h"
#include "ui/dialogs.h"
#include "shell/setting_dialog.h"
#include "ui/widgets.h"
#include "table/game_desk.h"

namespace {

// The group lies over the cards even while its opacity is 0, so it must let input through or the
// table beneath would stop answering taps.
engine::Group* AddGroup(engine::RectNode& parent, const std::string& name, engine::Vec2 at) {
  auto* group = parent.AddChild<engine::Group>(name);
  group->SetAnchoredPosition(at);
  group->SetAlpha(0);
  group->SetBlocksInput(false);
  return group;
}

}  // namespace

void BuildBanner(engine::RectNode& canvas, GameScene& scene) {
  scene.imageMask = AddDecor(canvas, "imageMask", art::kVeil, {});
  // Created without a size, as stretching fits the veil to the whole canvas.
  scene.imageMask->Stretch();
  scene.imageMask->SetAlpha(0);

  // Medal, lines and glow share one centre. The lines belong to the glow, which lights as they
  // open and goes out once they have closed; centred, they lie under the medal until they open.
  // The title's ribbon crosses the medal's foot and the bonus caption hangs under the ribbon.
  auto* banner = canvas.AddChild<engine::RectNode>("finalAnim");
  banner->SetAnchoredPosition({0, 120});
  scene.finalLine = AddGroup(*banner, "finalLine", {0, 0});
  AddDecor(*scene.finalLine, "glow", art::kBannerGlow, {1000, 140});
  scene.imageLineLeft =
      AddDecor(*scene.finalLine, "imageLineLeft", art::kBannerLineLeft, {420, 36});
  scene.imageLineRight =
      AddDecor(*scene.finalLine, "imageLineRight", art::kBannerLineRight, {420, 36});
  scene.finalMedal = AddGroup(*banner, "finalMedal", {0, 0});
  AddDecor(*scene.finalMedal, "medal", art::kBannerMedal, {320, 320});
  // The ribbon's centre is 190 below the medal's: the medal reaches down to -160 and the ribbon,
  // 220 high, starts at -80, so they overlap by 80.
  scene.finalBanner = AddGroup(*banner, "finalBanner", {0, -190});
  // The three titles share one spot and one size, so only one should be visible at a time.
  scene.imageGin = AddDecor(*scene.finalBanner, "imageGin", art::kBannerGin, {760, 220});
  scene.imageUndercut =
      AddDecor(*scene.finalBanner, "imageUndercut", art::kBannerUndercut, {760, 220});
  scene.imageBigGin = AddDecor(*scene.finalBanner, "imageBigGin", art::kBannerBigGin, {760, 220});
  auto* bonus = scene.finalBanner->AddChild<engine::RectNode>("bonus");
  bonus->SetAnchoredPosition({0, -170});
  scene.imagePlus25 = AddDecor(*bonus, "imagePlus25", art::kBannerPlus25, {240, 110});
  scene.imagePlus31 = AddDecor(*bonus, "imagePlus31", art::kBannerPlus31, {240, 110});
}

void BuildSafeFrames(engine::RectNode& canvas, GameScene& scene) {
  // Anchor and pivot take the same edge (1 the top, 0 the bottom), so a bar given a height grows
  // inward from that edge. It starts with height 0 and covers nothing until the layout sizes it.
  const auto bar = [&canvas](const char* name, float edge) {
    auto* image = canvas.AddChild<engine::Image>(name);
    image->SetAnchor({0.5f, edge});
    image->SetPivot({0.5f, edge});
    image->SetColor(engine::Color::Black());
    image->SetSize({engine::kCanvasWidth, 0});
    return image;
  };
  scene.imageFrameTop = bar("imageFrameTop", 1);
  scene.imageFrameBottom = bar("imageFrameBottom", 0);
}

namespace {

Dialog* BuildRateDialog(engine::RectNode& canvas, GameScene& scene) {
  constexpr engine::Vec2 kBox{900, 700};
  shell::DialogFrame f =
      shell::BuildDialogFrame(canvas, "rateDialog", kBox, "Rate the game", true);
  auto* dialog = f.parts.root->AddChild<Dialog>("rateDialog");
  dialog->SetParts(f.parts);
  dialog->scene = &scene;
  GameScene* s = &scene;
  // The cross is this dialog's own answer: it closes and says so.
  f.parts.btnClose->SetOnClick([s] { s->OnRateClose(); });
  shell::AddCaption(*f.parts.content, "Message", "How many stars would you give it?", {0, 150},
                    {kBox.x - 120, 80}, 44, shell::kInk);
  // Centres run -230, -115, 0, 115, 230; pictures 100 wide leave gaps of 15.
  for (int i = 0; i < 5; ++i)
    AddDecor(*f.parts.content, "star" + std::to_string(i), art::kIconStar, {100, 100},
             {static_cast<float>(i - 2) * 115, 30});
  shell::AddPictureButton(*f.parts.content, "btnFiveStars", art::kButtonPrimary, "Five stars",
                          {0, -120}, {560, 130}, [s] { s->OnRateFiveStars(); });
  shell::AddPictureButton(*f.parts.content, "btnOneFourStars", art::kButtonSecondary,
                          "One to four stars", {0, -265}, {560, 130},
                          [s] { s->OnRateOneFourStars(); });
  return dialog;
}

}  // namespace

GameDialogs BuildGameDialogs(engine::RectNode& canvas, GameScene& scene) {
  GameScene* s = &scene;
  const std::vector<SettingChoice> choices = {
      {"New game", [s] { s->myDesk->OnBtnNewGame(); }},
      {"Main menu", [s] { s->myDesk->OnBtnMainMenu(); }},
      {"Rate the game",
       [s] {
         // Settings close first, so the rating dialog does not open with them still showing.
         s->settingDlg->Hide();
         s->ShowRateDialog();
       }},
  };
  SettingDialog* settings = BuildSettingDialog(canvas, s, choices);
  settings->privacyPolicy = scene.links.privacyPolicy;
  // The cards on the table and the sheet take a changed face style at once.
  settings->OnChange([s] { s->ApplyFaceStyle(); });
  scene.settingDlg = settings;
  scene.rateDialog = BuildRateDialog(canvas, scene);

  GameDialogs dialogs;
  dialogs.newGame = shell::BuildQuestionDialog(
                        canvas, "newGameDlg",
                        {"New game", "Leave this game and deal a new one?", "Yes", "No"}, s,
                        [s] { s->myDesk->OnNewGameYes(); })
                        .dialog;
  dialogs.exitGame = shell::BuildQuestionDialog(
                         canvas, "exitGameDlg",
                         {"Main menu", "Leave this game for the main menu?", "Yes", "No"}, s,
                         [s] { s->myDesk->OnMainMenuYes(); })
                         .dialog;
  // The scene keeps only the exit question; the new game question reaches the caller through the
  // returned struct alone.
  scene.exitGameDlg = dialogs.exitGame;
  return dialogs;
}
