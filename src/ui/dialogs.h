// Intent: lay out the game's dialogs: the frame every dialog shares (the dim, the box, its title
// and close cross) and the yes-or-no question the menu and the table ask (quit, new game, back to
// the menu), with the controller already wired.
//
// Rules kept:
// - Everything is built inactive as the last children of `parent`, so an open dialog lies above
//   the screen's content; the dim covers the whole screen and catches every touch, so nothing
//   under an open dialog can be pressed.
// - A question's No closes it. Its Yes runs the given action only: the caller decides whether the
//   dialog closes (the table hides its own confirmations; quitting needs no closing).
// - A dialog's way back, its close cross or a question's No, carries `kCloseControlTag`.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas.h"
#include "ui/dialog.h"

class BaseScene;

namespace shell {

struct DialogFrame {
  DialogParts parts;
  engine::Image* box = nullptr;  // the dialog's panel, a child of `parts.content`
  engine::Label* title = nullptr;
};

// The dim, a box of `boxSize` with `title` at its top and, with `closeCross`, a close button in
// its top-right corner (wired by `Dialog::SetParts`).
DialogFrame BuildDialogFrame(engine::RectNode& parent, const std::string& name,
                             engine::Vec2 boxSize, const std::string& title, bool closeCross);

struct QuestionText {
  std::string title, message, yes = "Yes", no = "No";
};

struct QuestionDialog {
  Dialog* dialog = nullptr;
  engine::Button* btnYes = nullptr;
  engine::Button* btnNo = nullptr;
};

// A question with Yes and No. `scene` plays its sounds (may be null).
QuestionDialog BuildQuestionDialog(engine::RectNode& parent, const std::string& name,
                                   const QuestionText& text, BaseScene* scene,
                                   std::function<void()> onYes);

}  // namespace shell
