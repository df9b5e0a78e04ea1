// Intent: the modal dialog of the whole game: a dimmed screen with a box that pops open and
// shrinks away, and that cannot be opened twice or closed half-open by a double tap.
//
// Rules kept:
// - `Show()`: the dialog becomes active, the dim fades to 0.7 black over 0.3 s, the box fades in
//   and grows from 0.8 to 1.05 over 0.2 s and settles at 1 over 0.1 s; "dialog" plays when a
//   screen is set. Closing: "dialogClose" plays, the dim and the box fade out and the box shrinks
//   to 0.8 over 0.2 s, then the dialog is inactive. Every tween here eases out-quad.
// - `Show()` and `Hide()` are ignored while the dialog is opening (0.3 s) or closing (0.2 s).
//   `IsDialogShow()` is true from the start of the opening to the start of the closing.
// - The back key answers an open dialog as its `backButton` would (the close cross, or a
//   question's No), or closes it when it has none; while it opens or closes, it does nothing.
//
// How a screen hands a dialog its content. `Dialog` is a controller: the view it drives is laid
// out by a builder (dialogs.h builds the game's own) and handed over in `DialogParts`:
//   - `root`: the node activated and deactivated with the dialog (built inactive),
//   - `maskPanel`: the full-screen dim behind the box (an image that catches touches),
//   - `content`: the box, a group whose alpha the animations change,
//   - `btnClose` (optional): wired to `OnClose()`.
// Put the controller under `root` (its first frame, for dialogs that have one, is then the frame it
// first opens in) and set `scene` to the screen's controller so the dialog's sounds honour the
// sound switch:
//
//     shell::DialogFrame frame = shell::BuildDialogFrame(world.Canvas(), "rateDialog", ...);
//     ... lay out the box's own buttons in frame.parts.content ...
//     auto* dlg = frame.parts.root->AddChild<Dialog>("rateDialog");
//     dlg->SetParts(frame.parts);
//     dlg->scene = screen;   // the screen's BaseScene, may stay null
//
// A yes-or-no question comes ready made from `shell::BuildQuestionDialog` (dialogs.h).
//
// A derived dialog (SettingDialog, the statistics screen's DeleteDialog) wires its own buttons in
// its own `SetParts`-style set-up and may override `Show()`/`Hide()`, calling the base's.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "engine/coroutine.h"
#include "engine/node.h"
#include "table/dialog_view.h"

class BaseScene;

struct DialogParts {
  engine::RectNode* root = nullptr;
  engine::Image* maskPanel = nullptr;
  engine::Group* content = nullptr;
  engine::Button* btnClose = nullptr;
};

class Dialog : public engine::Behaviour, public DialogView {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr float kDimAlpha = 0.7f;

  explicit Dialog(std::string name = "Dialog");

  void SetParts(const DialogParts& parts);

  void Show() override;
  void Hide() override;
  bool IsDialogShow() const override { return isShow; }
  // The dialog's close button.
  void OnClose() { Hide(); }
  // The back key, while this dialog is open.
  void OnBack();

  // The screen controller that plays the dialog's sounds; may be null (the dialog is silent).
  BaseScene* scene = nullptr;
  engine::RectNode* root = nullptr;
  engine::Image* maskPanel = nullptr;
  engine::Group* content = nullptr;
  // What the back key presses: the close cross from `SetParts`, or set by the dialog's builder.
  engine::Button* backButton = nullptr;
  bool isShow = false;
  bool isAnimation = false;

 private:
  engine::Routine OpenSteps();
  engine::Routine CloseSteps();
};
