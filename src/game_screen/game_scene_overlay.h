// Intent: lay out what the game screen shows over the table: the banner after a gin, an undercut
// or a big gin, the bars over a notched phone's unsafe strips, and the screen's dialogs (settings
// with the game's own choices, rating, new game and main menu questions), each wired to the
// controller and handed to it.
//
// Rules kept:
// - The banner comes invisible (veil, medal, glow and banner at opacity 0) and never catches a
//   touch, so an idle banner leaves the table playable.
// - The safe-area bars are pinned to the top and bottom edges; the controller sizes them from the
//   insets on its first frame.
// - Dialogs come closed; their buttons reach the table through the controller's `myDesk`, which
//   is set before the first frame.
#pragma once

#include "engine/canvas.h"

class Dialog;
class GameScene;

void BuildBanner(engine::RectNode& canvas, GameScene& scene);
void BuildSafeFrames(engine::RectNode& canvas, GameScene& scene);

struct GameDialogs {
  Dialog* newGame = nullptr;
  Dialog* exitGame = nullptr;
};
// Builds every dialog of the screen; sets the controller's `settingDlg`, `rateDialog` and
// `exitGameDlg`.
GameDialogs BuildGameDialogs(engine::RectNode& canvas, GameScene& scene);
