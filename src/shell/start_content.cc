// The start menu's content: background, title, the column of menu buttons, the settings gear,
// contact and rate at the foot, the strip over the home bar, and the two dialogs on top.
#include "art/picture_names.h"
#include "ui/dialogs.h"
#include "ui/fit_height.h"
#include "shell/shell_screens.h"
#include "shell/start_scene.h"
#include "ui/widgets.h"

namespace shell {

namespace {

constexpr engine::Vec2 kMenuButton{640, 171};
constexpr engine::Vec2 kFootButton{420, 112};
constexpr float kIconSide = 130;
// The height of the shortest phone the menu is drawn for (16:9).
constexpr float kDesignHeight = 1920;

// Pinned to the top or the bottom edge of its parent, so the layout follows any phone's height.
template <class T>
T* Pin(T* node, float edgeY, engine::Vec2 position) {
  node->SetAnchor({0.5f, edgeY});
  node->SetAnchoredPosition(position);
  return node;
}

}  // namespace

void BuildStartScreen(engine::World& world, const ShellOptions& options, bool firstInRun) {
  engine::CanvasRoot& canvas = world.Canvas();
  auto* scene = canvas.AddChild<StartScene>(options.screenServices);
  scene->isFirstIn = firstInRun;
  scene->links = options.links;
  scene->analytics = options.analytics;
  scene->fullScreen = options.fullScreen;
  scene->startServices = options.startServices;
  scene->kept = options.kept;

  AddBackdrop(canvas, "Background", art::kMenuBackground);
  // The title, the menu column, the gear and the foot keep their places on any taller phone; a
  // shorter screen (a tablet, a phone turned) gets them shrunk together, else the column would
  // run over the title and the foot over the column.
  auto* layout = canvas.AddChild<engine::RectNode>("Layout");
  FitToHeight(canvas, *layout, kDesignHeight, [scene] { return scene->SafeSidesOnCanvas(); });
  auto* logo = layout->AddChild<engine::Image>("Logo");
  logo->SetPicture(art::kMenuLogo);
  logo->SetSize({900, 600});
  logo->SetCatchesTouches(false);
  Pin(logo, 1, {0, -520});

  auto* column = layout->AddChild<engine::RectNode>("Menu");
  column->SetSize({kMenuButton.x, 4 * kMenuButton.y});
  column->SetAnchoredPosition({0, -120});
  scene->btnPlay = AddPictureButton(*column, "btnPlay", art::kButtonPrimary, "Play", {0, 200},
                                    kMenuButton, [scene] { scene->OnStart(); });
  scene->btnStats = AddPictureButton(*column, "btnStats", art::kButtonSecondary, "Statistics",
                                     {0, 0}, kMenuButton, [scene] { scene->OnStatistics(); });
  scene->btnHelp = AddPictureButton(*column, "btnHelp", art::kButtonSecondary, "How to play",
                                    {0, -200}, kMenuButton, [scene] { scene->OnHelp(); });
  scene->btnSetting = AddPictureButton(*layout, "btnSetting", art::kIconSettings, "",
                                       {0, 0}, {kIconSide, kIconSide},
                                       [scene] { scene->OnSetting(); });
  scene->btnSetting->SetAnchor({1, 1});
  scene->btnSetting->SetAnchoredPosition({-110, -110});

  // The strip over the home bar, sized on the first frame once the inset is known; contact and
  // rate stand on it.
  scene->bottomSafe = layout->AddChild<engine::Image>("bottomSafe");
  scene->bottomSafe->SetAnchor({0.5f, 0});
  scene->bottomSafe->SetPivot({0.5f, 0});
  scene->bottomSafe->SetSize({engine::kCanvasWidth, 0});
  scene->bottomSafe->SetColor({0.02f, 0.1f, 0.06f, 1});
  auto* foot = scene->bottomSafe->AddChild<engine::RectNode>("Foot");
  foot->SetAnchor({0.5f, 1});
  foot->SetPivot({0.5f, 0});
  foot->SetSize({engine::kCanvasWidth, 300});
  AddPictureButton(*foot, "btnContact", art::kButtonSecondary, "Contact us", {-240, 0},
                   kFootButton, [scene] { scene->OnContactUs(); });
  AddPictureButton(*foot, "btnRate", art::kButtonSecondary, "Rate us", {240, 0}, kFootButton,
                   [scene] { scene->OnRate(); });

  scene->settingDlg = BuildSettingDialog(canvas, scene);
  scene->settingDlg->privacyPolicy = options.links.privacyPolicy;
  scene->quitDlg = BuildQuestionDialog(canvas, "quitDlg", {"Leave", "Leave the game for now?"},
                                       scene, [scene] { scene->OnQuitGame(); })
                       .dialog;
  const QuestionDialog resume = BuildQuestionDialog(
      canvas, "continueDlg",
      {"Continue your game?", "Your game is kept where you left it.", "Continue", "New game"},
      scene, [scene] { scene->OnContinueGame(); });
  // New game is an answer, not the question's way back: a player who closes every dialog it
  // meets (the autoplayer) must not throw a game away.
  resume.btnNo->SetOnClick([scene] { scene->OnNewGame(); });
  resume.btnNo->SetTag("");
  // Back only closes the question: a game is never thrown away by a key pressed in passing.
  resume.dialog->backButton = nullptr;
  scene->continueDlg = resume.dialog;
  scene->SetBaseContent(BuildBaseContent(canvas));
}

}  // namespace shell
