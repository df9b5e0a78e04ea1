// `art_screen_preview VIEW FILE [WxH]`: one moment of a real screen, drawn in an offscreen window
// with the game's own pictures and saved as a PNG, to judge the pictures where a player meets
// them. VIEW is "menu", "settings" or "quit" (the start menu, alone or under a dialog), "help",
// "gin", "undercut" or "biggin" (the game screen with its banner at rest), "rate" or
// "game-settings" (a dialog over the game screen), "leave" (the game's leave question), "advert"
// (the game's own advert counting down over the game screen) or "advert-close" (its close control
// shown), "hand-won", "hand-lost" or "hand-drawn" (the
// score sheet after a hand), "game-won", "game-lost" or "game-drawn" (after the game), "coach"
// (a new player's first hand waiting on the player, its coach mark up). The window is 540 x 1170
// unless given.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_pictures.h"
#include "art/picture_names.h"
#include "cards/card.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/sdl_host.h"
#include "engine/store.h"
#include "engine/world.h"
#include "game_screen/game_scene.h"
#include "game_screen/game_scene_content.h"
#include "scoring/game_over_view_content.h"
#include "records/setting.h"
#include "services/ad_manager.h"
#include "services/event_log.h"
#include "services/local_interstitial.h"
#include "shell/shell_screens.h"
#include "shell/start_scene.h"

namespace {

// The score sheet over the felt after one hand, `hands` before it, and the game's end if `final`.
double StageSheet(engine::World& world, std::vector<int32_t> hands, int32_t winner, bool final) {
  static std::vector<std::unique_ptr<Card>> cards;
  const auto hand = [](std::initializer_list<std::pair<Card::CardType, int>> list) {
    std::vector<Card*> out;
    for (const auto& [suit, rank] : list) {
      cards.push_back(std::make_unique<Card>(suit, rank));
      out.push_back(cards.back().get());
    }
    return out;
  };
  auto* felt = world.Canvas().AddChild<engine::Image>("felt");
  felt->Stretch();
  felt->SetPicture(art::kFelt);
  GameOverView* sheet = BuildGameOverView(world.Canvas(), nullptr, Setting(world.GetStore()));
  sheet->SetOpponentName("Marlow");
  sheet->ReplaceScores(std::move(hands));
  // The winner keeps the little deadwood, the other seat the lot.
  const auto little = hand({{Card::Spade, 2}, {Card::Heart, 1}});
  const auto lot = hand({{Card::Club, 12}, {Card::Diamond, 3}, {Card::Spade, 9}});
  sheet->HandEnd(winner, winner == 1 ? lot : little, winner == 1 ? little : lot,
                 winner == 1 ? 22 : 3, winner == 1 ? 3 : 22, ScoreSheet::NO);
  if (!final) return 2.5;
  const int32_t reached = winner < 0 ? 1 : winner;
  sheet->Invoke("end", 2.2, [sheet, reached] { sheet->GameEnd(reached); });
  return 2.2 + 2.0;
}

// Loads the view's screen and schedules what it needs; returns the game second to save at.
// `advert` holds the advert a view shows; it must go before the world.
double Stage(const std::string& view, engine::World& world, const GameSceneOptions& game,
             std::unique_ptr<LocalInterstitial>& advert) {
  const auto later = [&world](double at, std::function<void()> act) {
    world.Root().Invoke("preview", at, std::move(act));
  };
  if (view == "menu" || view == "settings" || view == "quit") {
    world.LoadScene("StartScene");
    if (view == "menu") return 1.0;
    later(0.5, [&world, view] {
      auto* menu = world.Canvas().FindKind<StartScene>();
      if (view == "settings") menu->OnSetting();
      else menu->quitDlg->Show();
    });
    return 1.5;
  }
  if (view == "hand-won") return StageSheet(world, {}, 0, false);
  if (view == "hand-lost") return StageSheet(world, {}, 1, false);
  if (view == "hand-drawn") return StageSheet(world, {}, -1, false);
  if (view == "game-won") return StageSheet(world, {40, -12, 55}, 0, true);
  if (view == "game-lost") return StageSheet(world, {-40, 12, -55}, 1, true);
  // Equal totals: 125 + 25 box against 25 + 25 box + 100 for reaching the target.
  if (view == "game-drawn") return StageSheet(world, {125, -25}, -1, true);
  if (view == "help") {
    world.LoadScene("HelpScene");
    return 1.0;
  }
  RegisterGameScreen(world, game);
  world.LoadScene(kGameSceneName);
  // The deal is played until it waits on the player, who never acts.
  if (view == "coach") return 12.0;
  if (view == "advert" || view == "advert-close") {
    auto* owner = world.Root().AddChild<engine::Node>("Adverts");
    owner->DontDestroyOnLoad();
    InterstitialSettings instant;
    instant.loadSeconds = 0;
    advert = std::make_unique<LocalInterstitial>(*owner, instant);
    advert->LoadInterstitial("preview");
    later(0.6, [shown = advert.get()] { shown->ShowInterstitial("preview"); });
    return 0.6 + (view == "advert" ? 0.5 : LocalInterstitial::kCloseDelaySeconds + 0.5);
  }
  later(0.6, [&world, view] {
    auto* scene = world.Root().FindKind<GameScene>();
    if (view == "gin") scene->ShowGinAnim();
    else if (view == "undercut") scene->ShowUndercutAnim();
    else if (view == "biggin") scene->ShowBigGinAnim();
    else if (view == "rate") scene->ShowRateDialog();
    else if (view == "leave") scene->OnExitGame();
    else scene->OnSetting();
  });
  return 0.6 + 1.3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: art_screen_preview menu|settings|quit|help|gin|undercut|biggin|rate|"
                 "game-settings|leave|advert|advert-close|hand-won|hand-lost|hand-drawn|game-won|"
                 "game-lost|game-drawn|coach "
                 "FILE.png [WxH]\n");
    return 2;
  }
  engine::sdl::HostConfig config;
  config.needsDisplay = false;
  config.mute = true;
  if (argc == 4 && std::sscanf(argv[3], "%dx%d", &config.windowWidth, &config.windowHeight) != 2) {
    std::fprintf(stderr, "art_screen_preview: the window is WxH, not %s\n", argv[3]);
    return 2;
  }
  std::string error;
  auto host = engine::sdl::SdlHost::Create(config, &error);
  if (!host) {
    std::fprintf(stderr, "art_screen_preview: %s\n", error.c_str());
    return 1;
  }
  app::GamePictures pictures(host->platform().ResourceFolder());
  host->SetPictureSource(&pictures);
  engine::MemoryStore store;
  const Setting settings(store);
  const RemoteRules rules;
  // Services that were never started: no advert is ready and nothing is written.
  AdManager ads;
  EventLog analytics(std::filesystem::temp_directory_path() / "gin-rummy-preview" /
                     "analytics.jsonl");
  GameSceneOptions game;
  game.services = {&ads, &analytics, &settings, &rules, {}};
  engine::World world(host->MakeServices(store));
  host->Attach(world);
  shell::ShellOptions shellOptions;
  shellOptions.fullScreen = false;
  shell::RegisterShellScreens(world, shellOptions);
  engine::sdl::LoopConfig loop;
  std::unique_ptr<LocalInterstitial> advert;
  loop.screenshotAt = Stage(argv[1], world, game, advert);
  loop.screenshotFile = argv[2];
  return engine::sdl::FrameLoop(*host, world, loop).Run();
}
