/*
 * Builds a small animated scene, five overlapping cards and a title on a green table, and paints
 * the two pictures its sprites ask for by name. The scene builder hangs the felt and cards under a
 * TableFit node, which refits the camera and the felt on each Update. The cards move by tweens
 * whose completion callbacks start the next leg.
 */
#include "app/placeholder_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas.h"
#include "engine/sprite.h"
#include "engine/tween.h"

namespace app {

namespace {

constexpr float kTableWidth = 10.8f;  // world units across the screen
constexpr float kCardWidth = 2.5f, kCardHeight = 3.42f;
constexpr float kPi = 3.14159265f;

// Keeps the camera showing the table plane 10.8 units wide and the felt covering the screen,
// whatever the window's shape.
class TableFit : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  engine::Sprite* felt = nullptr;

 protected:
  void Update() override {
    engine::Camera& camera = GetWorld()->GetCamera();
    // Width over aspect gives the height in view: a 540 x 1170 window has aspect 0.4615, so 10.8 /
    // 0.4615 = 23.4 units.
    float visibleHeight = kTableWidth / camera.Aspect();
    // The table lies at z = 0, so the camera must stand at negative z for this distance to be
    // positive.
    float distance = -camera.Position().z;
    camera.SetFieldOfView(2 * std::atan(visibleHeight / 2 / distance) * 180 / kPi);
    if (felt) felt->SetSize({kTableWidth, visibleHeight});
  }
};

// Up and down for ever, each leg starting where the last one ended.
void Drift(engine::Node& card, float rise, float seconds) {
  // The callback keeps a reference to the card, so the node must still exist when a leg ends.
  engine::LocalMoveY(card, card.LocalPosition().y + rise, seconds)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([&card, rise, seconds] { Drift(card, -rise, seconds); });
}

// A slow sway about the card's own centre.
void Sway(engine::Node& card, float degrees, float seconds) {
  engine::Vec3 euler = card.LocalEuler();
  engine::LocalRotate(card, {euler.x, euler.y, euler.z + degrees}, seconds)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([&card, degrees, seconds] { Sway(card, -degrees, seconds); });
}

void BuildPlaceholderTable(engine::World& world) {
  auto* table = world.Root().AddChild<TableFit>("Table");
  table->felt = table->AddChild<engine::Sprite>("Felt");
  table->felt->SetPicture("felt");
  table->felt->SetOrder(-1000);  // under every card

  constexpr int kCards = 5;
  for (int i = 0; i < kCards; ++i) {
    auto* card = table->AddChild<engine::Sprite>("Card" + std::to_string(i));
    card->SetPicture("back");
    card->SetSize({kCardWidth, kCardHeight});
    card->SetOrder(i);
    // Runs -2, -1, 0, 1, 2: the outer cards sit 2.4 units to the side, 0.6 lower than the middle
    // one and tilted 16 degrees, which makes a fan.
    float spread = static_cast<float>(i) - (kCards - 1) / 2.0f;
    card->SetLocalPosition({spread * 1.2f, -0.8f - 0.15f * spread * spread, 0});
    card->SetLocalEuler({0, 0, -8 * spread});
    // Both motions read the card's present pose as their start, so they come after the position
    // and tilt are set.
    Drift(*card, 0.25f, 1.6f + 0.23f * i);
    Sway(*card, 3.0f, 2.1f + 0.31f * i);
  }

  auto* title = world.Canvas().AddChild<engine::Label>("Title");
  title->SetAnchor({0.5f, 1});
  title->SetPivot({0.5f, 1});
  title->SetAnchoredPosition({0, -260});
  title->SetSize({1000, 180});
  title->SetText("Gin Rummy");
  title->SetFontSize(120);
  title->SetBold(true);
  title->SetColor({1, 0.97f, 0.88f, 1});
}

}  // namespace

void RegisterPlaceholderScreen(engine::World& world) {
  world.RegisterScene(kPlaceholderScene, BuildPlaceholderTable);
}

engine::sdl::SurfacePtr PlaceholderTablePictures::Render(const std::string& name, int width,
                                                          int height) {
  if (name == "felt") {
    engine::sdl::SurfacePtr felt = engine::sdl::NewRgbaSurface(width, height);
    if (felt) SDL_FillRect(felt.get(), nullptr, SDL_MapRGBA(felt->format, 18, 94, 52, 255));
    return felt;
  }
  if (name == "back") {
    engine::sdl::SurfacePtr back = engine::sdl::NewRgbaSurface(width, height);
    if (back) {
      // 6% of the width, 15 pixels for a card 250 wide, but at least 2 so that small cards keep a
      // border.
      float border = std::max(2.0f, width * 0.06f);
      engine::sdl::FillRoundedCard(back.get(), SDL_Color{150, 28, 36, 255},
                                   SDL_Color{250, 246, 236, 255}, border);
    }
    return back;
  }
  return nullptr;
}

}  // namespace app
