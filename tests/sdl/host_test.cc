// The whole backend on SDL's offscreen video driver: a real window and renderer, events through
// SDL's own queue, the screen size following the window, screenshots of the frame at a game time.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>

#include "engine/canvas.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/sdl_host.h"
#include "sdl_test_util.h"

namespace {

using engine::sdl::SdlHost;

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseHeadlessDrivers();
    engine::sdl::HostConfig config;
    config.windowWidth = 200;
    config.windowHeight = 400;
    config.mute = true;
    config.dataFolder = folder.Path().string();
    config.resourceFolder = folder.Path().string();
    std::string error;
    host = SdlHost::Create(config, &error);
    ASSERT_TRUE(host) << error;
    world = std::make_unique<engine::World>(host->MakeServices(store));
    host->Attach(*world);
    host->SetPictureSource(&pictures);
    pictures.colours = {{"red", {255, 0, 0, 255}}};
  }
  void TearDown() override {
    world.reset();  // the world goes before the host that serves it
    host.reset();
  }

  engine::Sprite* AddRedCard() {
    auto* card = world->Root().AddChild<engine::Sprite>("Card");
    card->SetPicture("red");
    card->SetSize({2, 2});
    return card;
  }

  sdltest::TempFolder folder;
  sdltest::ColourPictures pictures;
  engine::MemoryStore store;
  std::unique_ptr<SdlHost> host;
  std::unique_ptr<engine::World> world;
};

TEST_F(HostTest, ScreenIsTheWindowsPixelSize) {
  EXPECT_EQ(host->platform().ScreenWidth(), 200);
  EXPECT_EQ(host->platform().ScreenHeight(), 400);
  EXPECT_EQ(world->GetCamera().PixelWidth(), 200);
  EXPECT_EQ(world->GetCamera().PixelHeight(), 400);
}

TEST_F(HostTest, ResizingTheWindowResizesTheScreen) {
  SDL_SetWindowSize(host->window(), 300, 500);
  host->PumpEvents();
  world->RunOneFrame(1.0 / 60);
  EXPECT_EQ(world->GetCamera().PixelWidth(), 300);
  EXPECT_EQ(world->GetCamera().PixelHeight(), 500);
  EXPECT_FLOAT_EQ(world->Canvas().Size().y, 1080.0f * 500 / 300);
}

TEST_F(HostTest, MouseClickThroughSdlsQueueIsATapAtThatPixel) {
  auto* button = world->Canvas().AddChild<engine::Button>("Ok");
  button->SetSize({400, 200});
  int clicks = 0;
  button->SetOnClick([&clicks] { ++clicks; });

  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(host->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    host->PumpEvents();
    world->RunOneFrame(1.0 / 60);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(HostTest, QuitEventAsksThePlatformToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  host->PumpEvents();
  EXPECT_TRUE(host->platform().QuitRequested());
}

// The card turns from blue to red at the instant asked for, so a picture of any frame before it
// shows blue. At speed 4 the instant falls within a tick, on a frame a tick would not draw.
TEST_F(HostTest, ScreenshotIsTheFrameAtTheRequestedGameTime) {
  struct Case {
    float speed;
    double at;
  };
  pictures.colours["blue"] = {0, 0, 255, 255};
  for (Case c : {Case{1, 0.5}, Case{2.5f, 0.5}, Case{4, 0.5}, Case{1, 0}}) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + " at " + std::to_string(c.at));
    world = std::make_unique<engine::World>(host->MakeServices(store));
    host->Attach(*world);
    engine::Sprite* card = AddRedCard();
    card->SetPicture("blue");
    card->Invoke("TurnRed", std::max(0.0, c.at - 1e-3), [card] { card->SetPicture("red"); });
    const double startTime = world->Time().Time();
    engine::sdl::LoopConfig loop;
    loop.speed = c.speed;
    loop.screenshotFile = (folder.Path() / "shot.png").string();
    loop.screenshotAt = c.at;
    EXPECT_EQ(engine::sdl::FrameLoop(*host, *world, loop).Run(), 0);

    // The first frame at or after the instant, no later.
    double shotTime = world->Time().Time() - startTime;
    EXPECT_GE(shotTime, c.at - 1e-6);
    EXPECT_LE(shotTime, c.at + 1.0 / 60 + 1e-6);

    engine::sdl::SurfacePtr shot(IMG_Load(loop.screenshotFile.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 400);
    engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Uint8 r, g, b, a;
    Uint32 centre = static_cast<Uint32*>(rgba->pixels)[200 * rgba->pitch / 4 + 100];
    SDL_GetRGBA(centre, rgba->format, &r, &g, &b, &a);
    EXPECT_TRUE(sdltest::Near({r, g, b, a}, {255, 0, 0, 255})) << sdltest::Describe({r, g, b, a});
  }
}

TEST_F(HostTest, ScreenshotThatCannotBeWrittenEndsTheRunWithOne) {
  AddRedCard();
  engine::sdl::LoopConfig loop;
  loop.screenshotFile = (folder.Path() / "no-such-folder" / "shot.png").string();
  EXPECT_EQ(engine::sdl::FrameLoop(*host, *world, loop).Run(), 1);
}

}  // namespace
