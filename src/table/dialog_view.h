// Intent: a modal dialog as the table uses it: open it, close it.
//
// Rules kept: `Show()` opens the dialog and `Hide()` closes it; each is ignored while the dialog is
// still opening or closing, so two requests in one moment open it once. `IsDialogShow()` is true
// from the start of the opening until the start of the closing.
#pragma once

class DialogView {
 public:
  virtual ~DialogView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsDialogShow() const = 0;
};
