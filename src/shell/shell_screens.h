// Intent: the screens the shell owns, registered with the engine under the names every screen
// loads them by, so the app opens on the start menu and the game comes back to it.
//
// Rules kept: "StartScene" (the start menu) and "HelpScene" (the help) are registered; the game
// and statistics screens are registered by their own folders under "GameScene" and
// "RecordScene". The options outlive the world's screens.
#pragma once

#include <functional>

#include "engine/world.h"
#include "table/kept_game.h"
#include "table/services.h"
#include "ui/outside_links.h"
#include "ui/screen_services.h"

namespace shell {

struct ShellOptions {
  // Where the menu's "contact_us" and "rate_us" go; null: nowhere (tests, a bare run).
  Analytics* analytics = nullptr;
  // A phone always runs full screen; a desktop window only when asked.
  bool fullScreen = true;
  // Where the menu's contact, rate and privacy policy controls go.
  OutsideLinks links;
  // What the menu's first showing in the run starts: the adverts and the service start-up. Empty:
  // nothing (a screen run alone).
  std::function<void()> startServices;
  // What every screen of the run is handed.
  ScreenServices screenServices;
  // The game in progress the menu offers to continue; null: none is ever offered.
  KeptGame* kept = nullptr;
};

void RegisterShellScreens(engine::World& world, const ShellOptions& options);

// The screen builders, for tests that build one screen alone.
// `firstInRun`: the run's first showing of the menu (see StartScene::isFirstIn).
void BuildStartScreen(engine::World& world, const ShellOptions& options, bool firstInRun);
void BuildHelpScreen(engine::World& world, const ScreenServices& services);

}  // namespace shell
