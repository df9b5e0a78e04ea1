/*
 * Lays out the shared dialog view and, on top of it, the yes-or-no question. BuildDialogFrame
 * makes only nodes, nested as root, fitted frame, then animated box, and leaves them inactive
 * without a controller. BuildQuestionDialog adds the Dialog under that root, hands it the parts
 * and wires the two answers.
 */
#include "ui/dialogs.h"

#include "art/picture_names.h"
#include "ui/fit_height.h"
#include "ui/widgets.h"
#include "table/table_controls.h"

namespace shell {

namespace {
constexpr engine::Vec2 kQuestionBox{900, 620};
constexpr engine::Vec2 kChoiceSize{340, 110};
constexpr float kCrossSide = 110;
}  // namespace

DialogFrame BuildDialogFrame(engine::RectNode& parent, const std::string& name,
                             engine::Vec2 boxSize, const std::string& title, bool closeCross) {
  DialogFrame f;
  auto* root = parent.AddChild<engine::RectNode>(name);
  root->Stretch();
  f.parts.root = root;
  f.parts.maskPanel = root->AddChild<engine::Image>("Dim");
  f.parts.maskPanel->Stretch();
  f.parts.maskPanel->SetColor({0, 0, 0, 0});
  // The box opens and closes by its own scale; a screen too small for it shrinks its frame.
  auto* fit = root->AddChild<engine::RectNode>("Fit");
  fit->SetSize(boxSize);
  KeepInside(*root, *fit, boxSize);
  f.parts.content = fit->AddChild<engine::Group>("Box");
  f.parts.content->SetSize(boxSize);
  f.box = f.parts.content->AddChild<engine::Image>("Panel");
  f.box->Stretch();
  f.box->SetPicture(art::kDialogPanel);
  // The title gives up a cross's width on both sides, so it stays centred and clear of the cross:
  // 900 - 220 = 680 units in the question box.
  f.title = AddCaption(*f.parts.content, "Title", title, {0, boxSize.y / 2 - 95},
                       {boxSize.x - 2 * kCrossSide, 90}, 60, kInk);
  f.title->SetBold(true);
  if (closeCross) {
    // Built with no click handler; Dialog::SetParts wires it to OnClose.
    f.parts.btnClose =
        AddPictureButton(*f.parts.content, "btnClose", art::kIconClose, "",
                         {boxSize.x / 2 - kCrossSide / 2 - 20, boxSize.y / 2 - kCrossSide / 2 - 20},
                         {kCrossSide, kCrossSide}, nullptr);
    f.parts.btnClose->SetTag(kCloseControlTag);
  }
  root->SetActive(false);
  return f;
}

QuestionDialog BuildQuestionDialog(engine::RectNode& parent, const std::string& name,
                                   const QuestionText& text, BaseScene* scene,
                                   std::function<void()> onYes) {
  DialogFrame f = BuildDialogFrame(parent, name, kQuestionBox, text.title, false);
  AddCaption(*f.parts.content, "Message", text.message, {0, 40}, {kQuestionBox.x - 120, 200}, 46,
             kInk);
  QuestionDialog q;
  q.dialog = f.parts.root->AddChild<Dialog>(name);
  q.dialog->SetParts(f.parts);
  q.dialog->scene = scene;
  const float choiceY = -kQuestionBox.y / 2 + 110;
  // Yes runs `onYes` alone and does not hide the dialog, so the caller decides whether it closes.
  // With centres at -200 and 200 and a width of 340, the two buttons stand 60 apart and 80 from
  // the box's sides.
  q.btnYes = AddPictureButton(*f.parts.content, "btnYes", art::kButtonPrimary, text.yes,
                              {-200, choiceY}, kChoiceSize, std::move(onYes));
  Dialog* dialog = q.dialog;
  q.btnNo = AddPictureButton(*f.parts.content, "btnNo", art::kButtonSecondary, text.no,
                             {200, choiceY}, kChoiceSize, [dialog] { dialog->Hide(); });
  // Has to follow SetParts, which sets `backButton` to the close cross, null in a frame built
  // without one.
  dialog->backButton = q.btnNo;
  q.btnNo->SetTag(kCloseControlTag);
  return q;
}

}  // namespace shell
