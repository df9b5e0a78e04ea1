// Intent: a modal dialog without its pictures: opening takes 0.3 s and closing 0.2 s, and either
// request is ignored while one of them runs, as the real dialog does. An optional Yes button
// (content) is shown with the dialog.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "table/current_screen.h"
#include "table/dialog_view.h"

class HeadlessDialog : public engine::Group, public DialogView {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.2f;

  // `screen` plays the dialog's sounds; it may be null.
  HeadlessDialog(std::string name, CurrentScreen* screen);

  void Show() override;
  void Hide() override;
  bool IsDialogShow() const override { return isShow; }

  bool isShow = false;
  bool isAnimation = false;
  int shows = 0;
  engine::Button* btnYes = nullptr;

 private:
  CurrentScreen* screen_;
};
