/*
 * Builds the statistics screen from the back forward: backdrop, a sheet with title bar, rows and
 * reset button, then the delete dialog and the cover. It also fills the scene's `listScore` and
 * `delDlg`, which the scene uses untested, so both must be set before it starts. The buttons call
 * back through the raw scene pointer, so the scene must live as long as they do.
 */
#include "scoring/record_scene_content.h"

#include "art/picture_names.h"
#include "engine/world.h"
#include "scoring/record_scene.h"
#include "ui/fit_height.h"
#include "ui/widgets.h"

namespace {

constexpr float kRowHeight = 110;
constexpr float kRowWidth = 960;
constexpr float kFirstRowY = 560;
constexpr int kRowFont = 48;
// The height of the shortest phone the rows are drawn for (16:9).
constexpr float kDesignHeight = 1920;

// Rows step down by 110 from 560: row 0 at 560, row 1 at 450, row 10 at -540. Each band is 10
// shorter than the step, which leaves a gap between neighbours.
void AddRows(engine::RectNode& canvas, RecordScene& scene) {
  for (size_t i = 0; i < scoring::kScoreRows; ++i) {
    const float y = kFirstRowY - kRowHeight * static_cast<float>(i);
    auto* band = canvas.AddChild<engine::Image>(std::string("row") + std::to_string(i));
    band->SetPicture(i % 2 == 0 ? art::kSheetRow : art::kSheetRowAlt);
    band->SetAnchoredPosition({0, y});
    band->SetSize({kRowWidth, kRowHeight - 10});
    band->SetCatchesTouches(false);
    engine::Label* title = shell::AddCaption(*band, "title", scoring::kScoreTitles[i], {-200, 0},
                                             {520, kRowHeight}, kRowFont, shell::kInk);
    title->SetAlign(engine::TextAlign::Left);
    engine::Label* value =
        shell::AddCaption(*band, "value", "0", {320, 0}, {240, kRowHeight}, kRowFont, shell::kInk);
    value->SetAlign(engine::TextAlign::Right);
    value->SetBold(true);
    scene.listScore[i] = value;
  }
}

}  // namespace

RecordScene* BuildRecordScene(engine::World& world, const ScreenServices& services) {
  engine::CanvasRoot& canvas = world.Canvas();
  auto* scene = canvas.AddChild<RecordScene>(services);
  shell::AddBackdrop(canvas, "background", art::kMenuBackground);
  // The title bar, the rows and the reset control keep their places on a phone and shrink
  // together on a shorter screen.
  auto* sheet = canvas.AddChild<engine::RectNode>("Sheet");
  shell::FitToHeight(canvas, *sheet, kDesignHeight,
                     [scene] { return scene->SafeSidesOnCanvas(); });

  // The title bar as on the help screen, kept below a notch.
  const float insetTop = scene->GetSafeInsetTop() * engine::kCanvasWidth /
                         static_cast<float>(world.GetPlatform().ScreenWidth());
  // The inset is scaled by canvas width over screen width: on a screen twice as wide as the
  // canvas, 90 becomes 45.
  shell::AddTitleBar(*sheet, "textTitle", "Statistics", insetTop, [scene] { scene->OnBtnBack(); });
  AddRows(*sheet, *scene);

  // y is 560 - 1210 - 60 = -710, which is 170 under the last row; the literal 11 has to follow
  // `kScoreRows` if rows are added.
  shell::AddPictureButton(*sheet, "btnDelete", art::kButtonPrimary, "Reset",
                          {0, kFirstRowY - kRowHeight * 11 - 60}, {560, 150},
                          [scene] { scene->OnBtnDelete(); });
  scene->delDlg = BuildDeleteDialog(canvas, scene);
  scene->SetBaseContent(BuildBaseContent(canvas));
  return scene;
}

void RegisterRecordScreen(engine::World& world, const ScreenServices& services) {
  // The lambda keeps its own copy of `services`, because it runs at a later screen load.
  world.RegisterScene(CurrentScreen::SceneName(CurrentScreen::RecordScene),
                      [services](engine::World& w) { BuildRecordScene(w, services); });
}
