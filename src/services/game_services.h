// Intent: the outside services of the real game, made once per run from the service settings
// file (service_settings.h says where each file is found) and wired together: the advert manager
// over the game's own interstitial, the remote settings read from a file off the frame, and the
// analytics kept as JSON lines. The table and the screens are handed what they use of them.
//
// Rules kept:
// - Made after the World and gone before it; a node of its own, kept across screen loads, hands
//   finished background work back every frame and owns the adverts' delayed calls.
// - `StartOnce()` is what the start menu's first frame calls (the program hands the menu a call
//   of it): the first call initialises the adverts and starts the service start-up; later calls
//   do nothing.
// - A demo, which opens no start menu, calls `StartAndSettle()` instead: the same start, then a
//   wait until the start-up's file work is done and its values are in force, so a seeded demo
//   plays the same on every run however fast the disk answers.
#pragma once

#include <filesystem>

#include "engine/world.h"
#include "services/ad_manager.h"
#include "services/background_tasks.h"
#include "services/data_manager.h"
#include "services/event_log.h"
#include "services/local_interstitial.h"
#include "services/local_remote_config.h"
#include "services/service_settings.h"
#include "services/service_startup.h"
#include "table/services.h"

class GameServices {
 public:
  // Which clock spaces the adverts: a game's own, the wall clock; a demo's, the world's game time
  // from a fixed start, so a seeded demo shows its adverts at the same moments on every run and
  // at every speed (at speed 1 the two agree).
  enum class AdClock { Wall, GameTime };

  GameServices(engine::World& world, const ServiceFolders& folders,
               AdClock adClock = AdClock::Wall);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;
  ~GameServices();

  void StartOnce();
  void StartAndSettle();

  // What the table is handed: the adverts, the analytics and the remote rules (the caller adds
  // the store's settings).
  TableServices ForTable();
  // The run's advert manager, for the screens (screen_services.h).
  AdManager& Ads() { return ads_; }
  EventLog& Events() { return events_; }
  // The outside addresses the settings file gives, for the screens.
  const DataManager& Links() const { return links_; }
  LocalInterstitial& Interstitial() { return interstitial_; }

 private:
  static engine::Node& MakeNode(engine::World& world, BackgroundTasks& tasks);

  // First, so it goes last: work still running may post to it while the others go.
  BackgroundTasks tasks_;
  engine::Node& node_;
  ServiceSettings settings_;
  DataManager links_;
  LocalInterstitial interstitial_;
  AdManager ads_;
  LocalRemoteConfig remote_;
  EventLog events_;
  RemoteRules rules_;
  ServiceStartup startup_;
  bool started_ = false;
};
