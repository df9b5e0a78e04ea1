/*
 * Opens and closes a dialog on timers, with isAnimation as the lock that both requests check and
 * the delayed step releases.
 */
#include "table/headless/headless_dialog.h"

HeadlessDialog::HeadlessDialog(std::string name, CurrentScreen* screen)
    : engine::Group(std::move(name)), screen_(screen) {
  SetActive(false);
}

void HeadlessDialog::Show() {
  if (isAnimation) return;
  SetActive(true);
  isShow = true;
  isAnimation = true;
  ++shows;
  if (screen_ != nullptr) screen_->PlaySound("dialog");
  Invoke("Opened", kOpenSeconds, [this] { isAnimation = false; });
}

void HeadlessDialog::Hide() {
  if (isAnimation) return;
  // Reads as closed at once, though the node stays active until the delay ends.
  isShow = false;
  if (screen_ != nullptr) screen_->PlaySound("dialogClose");
  isAnimation = true;
  Invoke("Closed", kCloseSeconds, [this] {
    SetActive(false);
    isAnimation = false;
  });
}
