// Intent: build the game screen's content for the headless host: everything the table is handed
// (labels, badges, counters, mask, hammer, dialogs, score sheet, the screen parts and the game
// screen's controller) made of plain engine nodes and the headless implementations, wired to a
// new `GameDesk` for the given 52 cards.
//
// Rules kept: the cards come already shown by their views (the caller makes them); every other
// object is created here, owned by the world's tree, and lives as long as the screen. Replacing a
// headless part by the real one is the one line that creates it here.
#pragma once

#include <vector>

#include "table/game_desk.h"
#include "table/headless/headless_deadwood_counter.h"
#include "table/headless/headless_dialog.h"
#include "table/headless/headless_game_screen.h"
#include "table/headless/headless_hammer.h"
#include "table/headless/headless_score_sheet.h"
#include "table/headless/headless_screen.h"
#include "table/table_controls.h"

namespace engine {
class World;
}

struct HeadlessTableOptions {
  // Unsafe strips of a notched screen, in screen pixels.
  float insetTop = 0;
  float insetBottom = 0;
};

struct HeadlessTable {
  GameDesk* desk = nullptr;
  HeadlessScreen* screen = nullptr;
  HeadlessGameScreen* gameScreen = nullptr;
  HeadlessScoreSheet* sheet = nullptr;
  HeadlessDeadwoodCounter* deadwoodSelf = nullptr;
  HeadlessDeadwoodCounter* deadwoodOpponent = nullptr;
  HeadlessHammer* hammer = nullptr;
  HeadlessDialog* newGameDlg = nullptr;
  HeadlessDialog* exitGameDlg = nullptr;
  HeadlessDialog* rateDialog = nullptr;
  HeadlessDialog* settingDlg = nullptr;
  TableContent content;
  TableControls controls;
};

HeadlessTable BuildHeadlessTable(engine::World& world, const std::vector<Card*>& cards,
                                 const TableServices& services,
                                 const HeadlessTableOptions& options = {});
