// `gin-rummy play` (also what runs with no command): opens the game window and plays.
//
// Every flag is checked by the parser before anything opens (play_flags.h), so a malformed value
// costs no window. The flags are declared on the root command as well, so `gin-rummy --window
// 600x900` means what `gin-rummy play --window 600x900` does.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/command.h"
#include "app/data_folder.h"
#include "app/game_file.h"
#include "app/game_pictures.h"
#include "app/game_speed.h"
#include "app/page_activity.h"
#include "app/play_flags.h"
#include "app/trace_file.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/world.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/sdl_host.h"
#include "game_screen/game_scene_content.h"
#include "scoring/record_scene_content.h"
#include "records/record_rules.h"
#include "records/setting.h"
#include "ui/player_activity.h"
#include "services/game_services.h"
#include "shell/shell_screens.h"
#include "ui/store_notice.h"
#include "table/autoplayer.h"
#include "table/current_screen.h"
#include "table/trace.h"

namespace {

int RunPlay(const app::PlayFlags& flags) {
  std::string error;
  std::string dataFolder = app::MakeDataFolder(app::PlayerDataFolder(flags.dataDir), &error);
  if (dataFolder.empty()) {
    std::fprintf(stderr, "gin-rummy: %s\n", error.c_str());
    return 1;
  }
  if (flags.seed) engine::Random::Global().Seed(*flags.seed);

  engine::sdl::HostConfig config;
  config.windowWidth = flags.windowWidth;
  config.windowHeight = flags.windowHeight;
  config.fullscreen = flags.fullscreen;
  config.mute = flags.mute;
  config.needsDisplay = flags.screenshotFile.empty();  // a screenshot needs no one watching
  config.dataFolder = dataFolder;
  std::unique_ptr<engine::sdl::SdlHost> host = engine::sdl::SdlHost::Create(config, &error);
  if (!host) {
    std::fprintf(stderr, "gin-rummy: %s\n", error.c_str());
    return 1;
  }

  std::ofstream traceOut;
  if (!flags.traceFile.empty()) {
    if (!app::OpenTrace(flags.traceFile, traceOut, error)) {
      std::fprintf(stderr, "gin-rummy: %s\n", error.c_str());
      return 1;
    }
    // Written through as it goes: a run that hangs or is closed leaves every event before it,
    // and the browser's page reads the trace while the game plays.
    traceOut << std::unitbuf;
  }

  app::GamePictures pictures(host->platform().ResourceFolder());
  host->SetPictureSource(&pictures);
  engine::FileStore store(std::filesystem::path(dataFolder) / app::kStoreFile);
  const Setting settings = Setting::Open(store);
  // A demo plays in memory: it must not overwrite the game a player left in the middle.
  std::unique_ptr<engine::Store> gameStore =
      flags.autoplay ? std::make_unique<engine::MemoryStore>()
                     : std::unique_ptr<engine::Store>(
                           app::OpenGameStore(std::filesystem::path(dataFolder) / app::kGameFile));
  KeptGame kept{gameStore.get()};
  DesktopActivity desktop(flags.safeTop, flags.safeBottom, flags.safeLeft, flags.safeRight);
  PlayerActivity* activity = &desktop;
#ifdef __EMSCRIPTEN__
  // The page measures the real cutouts; --safe-insets still stands in for them when given.
  app::PageActivity page;
  if (flags.safeTop == 0 && flags.safeBottom == 0 && flags.safeLeft == 0 && flags.safeRight == 0)
    activity = &page;
#endif

  // Both outlive the world: its screens hold on to them.
  std::unique_ptr<Trace> trace;
  GameSceneOptions screen;
  engine::World world(host->MakeServices(store));
  host->Attach(world);
  StoreNotice::Watch(world, store);
  // Made after the world so that it goes first: its advert panel and tasks live in the world.
  GameServices services(world, {dataFolder, host->platform().ResourceFolder()},
                        flags.autoplay ? GameServices::AdClock::GameTime
                                       : GameServices::AdClock::Wall);
  const DataManager& links = services.Links();
  const OutsideLinks outside{links.PrivacyPolicy, links.rateLinkAndroid, links.emailUrl};
  const ScreenServices screens{&services.Ads(), activity};
  shell::ShellOptions shellOptions{&services.Events(), flags.fullscreen, outside,
                                   [&services] { services.StartOnce(); }, screens, &kept};
  screen.links = outside;
  screen.screenServices = screens;
  screen.kept = &kept;
  if (traceOut.is_open()) {
    trace = std::make_unique<Trace>(traceOut, world.Time());
    screen.trace = trace.get();
  }

  screen.services = services.ForTable();
  screen.services.settings = &settings;
  screen.services.strength = flags.level;
  if (flags.adaptiveFromRecord) {
    const records::RecordBand band = records::AdaptiveBand(settings);
    screen.services.strength =
        opponent::Strength{opponent::Level::Adaptive, {band.aiScore, band.aiMode}};
  }
  screen.analytics = &services.Events();
  const bool autoplay = flags.autoplay;
  screen.onBuilt = [&world, autoplay](const GameSceneParts& parts) {
    app::FollowGameSpeed(world, parts);
    if (autoplay) world.Root().AddChild<AutoPlayDriver>(world, *parts.desk, parts.controls);
  };
  shell::RegisterShellScreens(world, shellOptions);
  RegisterRecordScreen(world, screens);
  RegisterGameScreen(world, screen);
  // The player starts at the menu, which starts the services; a demo (--autoplay) sits down at
  // the table at once, with the services started as the menu would have, so it plays as a game.
  if (flags.autoplay) services.StartAndSettle();
  world.LoadScene(flags.autoplay ? kGameSceneName
                                 : CurrentScreen::SceneName(CurrentScreen::StartScene));

  engine::sdl::LoopConfig loop;
  loop.speed = flags.speed;
  loop.screenshotFile = flags.screenshotFile;
  loop.screenshotAt = flags.screenshotAt;
  const int exitCode = engine::sdl::FrameLoop(*host, world, loop).Run();
  // The run is over and every event is in the stream (it writes through): checked now, as the
  // screens let go of the trace only when they go, and they write nothing more.
  if (!app::CloseTrace(flags.traceFile, traceOut, error)) {
    std::fprintf(stderr, "gin-rummy: %s\n", error.c_str());
    return 1;
  }
  return exitCode;
}

const bool registered = app::RegisterCommand(
    "play", "Open the game window and play (what runs with no command)",
    [](CLI::App& command) -> app::CommandAction {
      auto flags = std::make_shared<app::PlayFlags>();
      app::AddPlayFlags(command, *flags);
      if (CLI::App* root = command.get_parent()) app::AddPlayFlags(*root, *flags);
      return [flags] { return RunPlay(*flags); };
    });

}  // namespace
