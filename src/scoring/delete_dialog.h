// Intent: the statistics screen's "erase the record?" question, which erases only on Yes.
//
// Rules kept:
// - Yes runs `action` (when set), closes the dialog and plays "btn"; No only closes it and plays
//   "close". The dialog plays its own opening and closing sounds besides (dialog.h).
// - Both go through `Dialog::Hide`, so a tap while the dialog is still opening changes nothing.
#pragma once

#include <functional>
#include <string>

#include "ui/dialog.h"

class DeleteDialog : public Dialog {
 public:
  explicit DeleteDialog(std::string name = "DeleteDialog") : Dialog(std::move(name)) {}

  void OnYes();
  void OnNo();

  std::function<void()> action;

 private:
  void PlaySound(const char* name);
};

namespace engine {
class RectNode;
}

// Lays out the dialog, inactive, as the last child of `parent`, its Yes and No wired.
DeleteDialog* BuildDeleteDialog(engine::RectNode& parent, BaseScene* scene);
