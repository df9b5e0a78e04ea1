// Intent: the start menu, the first screen of the run and the hub the game, the statistics and
// the help are reached from; it also starts the outside services, once per run.
//
// Rules kept:
// - First frame, in this order: 60 frames a second, multi-touch off, the music connected (the
//   menu's track, which the statistics and the help play on), room
//   for 500 tweens and 50 sequences; then, on the run's first visit only, no cover at all (the
//   menu shows at once), the adverts and the service start-up begun and this screen's advert-close
//   callback set; on every later visit the entering transition. Then the bottom strip sized to
//   the bottom safe inset (and the settings gear moved below the top one), the four menu buttons
//   enabled, and full screen where the shell's options ask for it.
// - Play, statistics and help each start one screen change, click, and disable all four menu
//   buttons until the menu is loaded again, so a second quick tap changes nothing.
// - The back key (Escape) answers an open dialog (the settings close, the quit dialog says No);
//   with none open it opens the quit dialog, whose Yes ends the program.
// - While a saved game can be played on, the menu asks "Continue your game?" on the run's first
//   showing and at every Play: Continue takes it up on the game screen, New game forgets it and
//   deals afresh; the back key only closes the question (the game stays kept).
// - Contact and rate open their addresses (settings) with the system's handler, then report
//   "contact_us" or "rate_us". An address left empty in the settings opens and reports nothing.
#pragma once

#include <array>
#include <functional>

#include "ui/base_scene.h"
#include "ui/dialog.h"
#include "ui/outside_links.h"
#include "shell/setting_dialog.h"
#include "table/kept_game.h"
#include "table/services.h"

class StartScene : public BaseScene {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr int kTweenRoom = 500;
  static constexpr int kSequenceRoom = 50;
  static constexpr const char* kProductName = "Gin Rummy";

  // The run's first showing of the menu: it opens without the cover and starts the services.
  bool isFirstIn = true;

  explicit StartScene(const ScreenServices& services);

  void OnStart();
  // The two answers to "Continue your game?".
  void OnContinueGame();
  void OnNewGame();
  void OnStatistics();
  void OnHelp();
  void OnSetting();
  void OnContactUs();
  void OnRate();
  void OnQuitGame();

  engine::Button* btnPlay = nullptr;
  engine::Button* btnSetting = nullptr;
  engine::Button* btnStats = nullptr;
  engine::Button* btnHelp = nullptr;
  SettingDialog* settingDlg = nullptr;
  Dialog* quitDlg = nullptr;
  Dialog* continueDlg = nullptr;
  engine::Image* bottomSafe = nullptr;

  // Set by the screen's builder from the shell's options.
  Analytics* analytics = nullptr;
  OutsideLinks links;
  bool fullScreen = true;
  // Called on the run's first showing; may be empty.
  std::function<void()> startServices;
  KeptGame* kept = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::array<engine::Button*, 4> MenuButtons() const;
  void SetMenuEnabled(bool enabled);
  void Leave(int32_t index);
  void Report(const char* event);
};
