// The game screen as the game builds it, on the headless host: the real controller, content,
// indicators and table, with recording analytics and local adverts. `HoldTable()` keeps the
// table from dealing, so a test drives the controller alone.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/headless_host.h"
#include "game_screen/game_scene.h"
#include "game_screen/game_scene_content.h"
#include "records/setting.h"
#include "ui/player_activity.h"
#include "table/game_desk.h"
#include "scripted_services.h"

class GameSceneRig {
 public:
  // `strength` is the computer's for the run, as `play --level` sets it.
  explicit GameSceneRig(int width = 1080, int height = 2340, int insetTop = 0,
                         int insetBottom = 0,
                         std::optional<opponent::Strength> strength = std::nullopt)
      : host(width, height), activity(insetTop, insetBottom), ads([this] { return host.Time(); }) {
    options.screenServices.activity = &activity;
    options.services = {&ads, &analytics, &settings, &rules, strength};
    options.analytics = &analytics;
    parts = BuildGameScene(host.GetWorld(), options);
  }

  GameScene& Scene() { return *parts.scene; }
  // Runs the first frame and takes the cover away without its opening's end: the screen can be
  // pressed and the table waits for ever.
  void HoldTable() {
    host.Step();
    engine::KillTweens(*Scene().maskImage);
    Scene().maskPanel->SetActive(false);
  }
  int SoundsOf(const std::string& name) {
    return host.GetAudio().CountOf("Sound/" + name);
  }

  engine::HeadlessHost host;
  // The host's store, where the table keeps its record.
  Setting settings{host.GetStore()};
  // The remote rules of play as the game has them before any arrive.
  RemoteRules rules;
  DesktopActivity activity;
  LocalAds ads;
  RecordingAnalytics analytics;
  GameSceneOptions options;
  GameSceneParts parts;
};
