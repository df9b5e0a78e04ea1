// `scoring_preview VIEW FILE`: draws one moment of the score sheet or the statistics screen in a
// real (offscreen) window and saves it as a PNG, to look at by eye. VIEW is "hand" (a won hand
// with deadwood cards), "drawn" (a drawn hand), "game" (a dozen hands, the list scrolled) or
// "record" (the statistics screen with a record) or "reset" (its erase question).
#include <cstdio>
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
#include "scoring/game_over_view_content.h"
#include "scoring/record_scene.h"
#include "scoring/record_scene_content.h"
#include "records/setting.h"

namespace {

struct SilentScreen : CurrentScreen {
  float GetSafeInsetTop() const override { return 0; }
  float GetSafeInsetBottom() const override { return 0; }
  float GetSafeInsetLeft() const override { return 0; }
  float GetSafeInsetRight() const override { return 0; }
  void SceneIn(int32_t) override {}
  void ShowRotatePanel() override {}
  void HideRotatePanel() override {}
  void DoPlaySound(const std::string&) override {}
};

std::vector<std::unique_ptr<Card>> cards;
std::vector<Card*> Hand(std::initializer_list<std::pair<Card::CardType, int>> list) {
  std::vector<Card*> out;
  for (const auto& [suit, rank] : list) {
    cards.push_back(std::make_unique<Card>(suit, rank));
    out.push_back(cards.back().get());
  }
  return out;
}

// Sets the scene up for `view`; returns the game second at which to take the picture.
double Stage(const std::string& view, engine::World& world, SilentScreen& screen) {
  if (view == "record" || view == "reset") {
    RegisterRecordScreen(world, {});
    world.LoadScene("RecordScene");
    if (view == "reset") {
      RecordScene* scene = world.Canvas().FindKind<RecordScene>();
      scene->Invoke("ask", 0.5, [scene] { scene->OnBtnDelete(); });
    }
    return 1.0;
  }
  auto* felt = world.Canvas().AddChild<engine::Image>("felt");
  felt->Stretch();
  felt->SetPicture(art::kFelt);
  GameOverView* sheet = BuildGameOverView(world.Canvas(), &screen, Setting(world.GetStore()));
  sheet->SetOpponentName("Marlow");
  if (view == "drawn") {
    sheet->HandEnd(-1, Hand({{Card::Spade, 9}, {Card::Heart, 5}}),
                   Hand({{Card::Club, 12}, {Card::Diamond, 3}, {Card::Spade, 1}}), 14, 14,
                   ScoreSheet::NO);
    return 2.5;
  }
  if (view == "hand") {
    sheet->HandEnd(0, Hand({{Card::Spade, 2}}),
                   Hand({{Card::Heart, 13}, {Card::Heart, 12}, {Card::Club, 7}, {Card::Diamond, 4},
                         {Card::Spade, 9}, {Card::Club, 1}}),
                   2, 41, ScoreSheet::UNDERCUT);
    return 2.5;
  }
  sheet->ReplaceScores({17, -25, 0, 31, -12, 22, 9, -40, 0, 15, 28});
  sheet->HandEnd(0, {}, Hand({{Card::Club, 10}, {Card::Diamond, 9}}), 0, 19, ScoreSheet::GIN);
  sheet->Invoke("end", 2.2, [sheet] {
    sheet->GameEnd(0);
    auto* scroll = dynamic_cast<engine::ScrollView*>(sheet->FindDeep("scrollView"));
    scroll->SetScrollOffset({0, 200});
  });
  return 2.2 + 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scoring_preview hand|drawn|game|record|reset FILE.png\n");
    return 2;
  }
  engine::sdl::HostConfig config;
  config.needsDisplay = false;
  config.mute = true;
  std::string error;
  auto host = engine::sdl::SdlHost::Create(config, &error);
  if (!host) {
    std::fprintf(stderr, "scoring_preview: %s\n", error.c_str());
    return 1;
  }
  app::GamePictures pictures;
  host->SetPictureSource(&pictures);
  engine::MemoryStore store;
  for (const auto& [key, value] : {std::pair<const char*, int>{"high_score", 412},
                                   {"games_played", 8}, {"games_won", 3}, {"hands_played", 57},
                                   {"hands_won", 31}, {"record_gins", 6}, {"record_big_gins", 1},
                                   {"record_undercuts", 2}, {"record_longest_win_streak", 2}})
    store.SetInt(key, value);
  SilentScreen screen;
  engine::World world(host->MakeServices(store));
  host->Attach(world);
  engine::sdl::LoopConfig loop;
  loop.screenshotAt = Stage(argv[1], world, screen);
  loop.screenshotFile = argv[2];
  return engine::sdl::FrameLoop(*host, world, loop).Run();
}
