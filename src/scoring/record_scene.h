// Intent: the statistics screen: the player's lifetime record in eleven rows, a way back to the
// start menu, and an erase of the whole record after a confirmation.
//
// Rules kept:
// - The values are read on entry and again right after an erase; nothing else changes them
//   while the screen shows (statistics.h says how each row reads).
// - Back starts one screen change only: a second tap, while the cover closes, does nothing and
//   plays nothing. The back key goes back too, or says No to the erase question while it is open.
// - The erase happens only on the dialog's Yes (delete_dialog.h).
// Main thread only.
#pragma once

#include <array>

#include "scoring/delete_dialog.h"
#include "scoring/statistics.h"
#include "ui/base_scene.h"

class RecordScene : public BaseScene {
 public:
  using Score = scoring::Score;

  explicit RecordScene(const ScreenServices& services) : BaseScene("RecordScene", services) {}

  void LoadScore();
  void OnBtnBack();
  void OnBtnDelete();
  void OnDialogYes();

  // The value cells of the rows, indexed by `Score`; set by the screen's builder.
  std::array<engine::Label*, scoring::kScoreRows> listScore{};
  DeleteDialog* delDlg = nullptr;
  bool isBacking = false;

 protected:
  void Start() override;
  void Update() override;
};
