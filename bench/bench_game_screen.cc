// What one frame of the game screen costs as a phone would run it: the whole drawn screen (felt,
// 52 cards, indicators, labels, sheet, dialogs, cover) updated and drawn by the SDL renderer with
// the game's own pictures into an offscreen window of 540 x 1170, the human's seat played by the
// autoplayer so the frames run through deals, draws, discards, showdowns and score sheets. A
// frame must leave a phone most of its 16.7 ms. The seed is fixed, so every run plays the same.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_pictures.h"
#include "engine/random.h"
#include "engine/sdl/sdl_host.h"
#include "engine/store.h"
#include "game_screen/game_scene_content.h"
#include "records/setting.h"
#include "services/ad_manager.h"
#include "services/event_log.h"
#include "services/service_settings.h"
#include "table/autoplayer.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_GameScreenFrame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::sdl::HostConfig config;
  config.needsDisplay = false;
  config.vsync = false;
  config.mute = true;
  config.dataFolder = (std::filesystem::temp_directory_path() / "gin-rummy-bench").string();
  std::string error;
  std::unique_ptr<engine::sdl::SdlHost> host = engine::sdl::SdlHost::Create(config, &error);
  if (!host) {
    state.SkipWithError(error.c_str());
    return;
  }
  app::GamePictures pictures;
  host->SetPictureSource(&pictures);
  engine::MemoryStore store;
  const Setting settings(store);
  const RemoteRules rules;
  engine::Random::Global().Seed(1);
  // As a run that has not started its services: no advert is ready and nothing is written.
  AdManager ads;
  EventLog analytics(std::filesystem::path(config.dataFolder) / ServiceSettings{}.analyticsFile);
  std::unique_ptr<AutoPlayer> player;
  GameSceneOptions options;
  options.services = {&ads, &analytics, &settings, &rules, {}};
  {
    engine::World world(host->MakeServices(store));
    host->Attach(world);
    options.onBuilt = [&](const GameSceneParts& parts) {
      player = std::make_unique<AutoPlayer>(world, *parts.desk, parts.controls);
    };
    RegisterGameScreen(world, options);
    world.LoadScene(kGameSceneName);
    // The first second draws every picture once; the frames measured find them made.
    for (int i = 0; i < 60; ++i) world.RunOneFrame(kFrame);
    // Presenting flushes the renderer's batched drawing, so the frame's whole cost is counted.
    for (auto _ : state) {
      player->Act();
      world.RunOneFrame(kFrame);
      host->Present();
    }
    player.reset();
  }
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
