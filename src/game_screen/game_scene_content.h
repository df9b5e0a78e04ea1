// Intent: lay out the game screen as a player sees it and hand every part to the controller that
// drives it and to the table: the felt and the 52 cards on the table plane; on the canvas the
// labels, the stock counter, the badges, the deadwood counters, the turn indicator whose action
// faces are the action controls, the hammer, a new player's coach marks, the banner, the
// safe-area frames, the score sheet, the dialogs, and the cover every screen shares on top.
//
// Rules kept:
// - A plain function apart from the controller: it creates, places and wires; the controller
//   (`GameScene`) and the table (`GameDesk`) only receive references.
// - Everything lives as long as the screen: nodes in the world's tree, the cards' deck with them.
// - Drawing order is building order: the table's content, then the banner, the frames, the sheet
//   and the dialogs, the cover last, so an open dialog or the cover shields all below it.
// - Positions the table sets itself (counters, badges, stock counter) are left to it; their parents
//   are centred on the canvas, where one world unit is 100 canvas units.
#pragma once

#include <functional>
#include <vector>

#include "table/kept_game.h"
#include "table/services.h"
#include "table/table_controls.h"
#include "ui/outside_links.h"
#include "ui/screen_services.h"

class GameDesk;
class GameScene;
class Card;
class Trace;
namespace engine {
class World;
}

// The screen's name, the one the start menu loads.
inline constexpr const char* kGameSceneName = "GameScene";

struct GameSceneParts {
  GameScene* scene = nullptr;
  GameDesk* desk = nullptr;
  // The cards in the deck's fixed order.
  std::vector<Card*> cards;
  TableControls controls;
};

struct GameSceneOptions {
  TableServices services;
  // Where rating events go; may be null.
  Analytics* analytics = nullptr;
  // The run's trace, which the table attaches to; may be null.
  Trace* trace = nullptr;
  // Where the screen's rate and privacy policy controls go.
  OutsideLinks links;
  // What every screen of the run is handed.
  ScreenServices screenServices;
  // The game in progress: kept at every move, and taken up when the start menu says so; may be
  // null (kept nowhere).
  KeptGame* kept = nullptr;
  // Called once the screen is built, before its first frame (to watch or drive the table).
  std::function<void(const GameSceneParts&)> onBuilt;
};

GameSceneParts BuildGameScene(engine::World& world, const GameSceneOptions& options);

// Registers the game screen under kGameSceneName. `options` must outlive the world.
void RegisterGameScreen(engine::World& world, const GameSceneOptions& options);
