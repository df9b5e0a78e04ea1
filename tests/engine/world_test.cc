/*
 * Checks what the world promises around a frame: the order of work inside it, the limit on its
 * length, when a scene load takes effect and when a picture is drawn. Each test builds its own
 * HeadlessHost and steps it by hand, so nothing moves between assertions. Behaviours defined here
 * record what they see from inside Update, and the tests read those records once the step has
 * returned.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/headless_host.h"
#include "engine/sprite.h"
#include "engine/tween.h"

namespace {

using engine::Behaviour;
using engine::HeadlessHost;
using engine::Node;
using engine::Routine;
using engine::Wait;

struct Recorder : Behaviour {
  using Behaviour::Behaviour;
  std::vector<std::string>* log = nullptr;
  void Update() override {
    // Frame 1 is stepped before the other work is set up, so an entry from it would spoil the
    // order being compared.
    if (GetWorld()->Time().FrameCount() != 2) return;
    log->push_back("update");
  }
};

// The coroutine keeps a reference to log, so the vector must live until the routine has finished.
// Wait(0) suspends it, so the entry is made when it is resumed.
Routine Resume(std::vector<std::string>& log) {
  co_await Wait(0);
  log.push_back("routine");
}

TEST(World, FrameRunsUpdatesThenCallsThenRoutinesThenTweens) {
  HeadlessHost host;
  std::vector<std::string> log;
  auto* r = host.GetWorld().Root().AddChild<Recorder>("r");
  r->log = &log;
  host.Step();  // frame 1; everything below falls due in frame 2
  // A delay of 0.001 s is shorter than one frame, so the call and the tween both fall due in the
  // next step.
  r->Invoke("call", 0.001, [&] { log.push_back("call"); });
  r->StartRoutine(Resume(log));
  engine::LocalMoveX(*r, 1, 0.001f).OnComplete([&] { log.push_back("tween"); });
  host.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "call", "routine", "tween"}));
}

TEST(World, AHugeFrameIsClamped) {
  HeadlessHost host;
  host.Step(1, 30);  // back from the background
  EXPECT_NEAR(host.Time(), host.GetWorld().Time().MaxDeltaTime(), 1e-6);
}

TEST(World, SceneLoadAtTheEndOfTheFrameKeepsTheKeptNodes) {
  HeadlessHost host;
  engine::World& world = host.GetWorld();
  int builtGame = 0;
  world.RegisterScene("StartScene", [](engine::World& w) {
    w.Root().AddChild<Node>("menu table");
    w.Canvas().AddChild<engine::Image>("menu");
  });
  world.RegisterScene("GameScene", [&](engine::World& w) {
    ++builtGame;
    w.Root().AddChild<Node>("desk");
  });
  world.LoadScene("StartScene");  // between frames: at once
  EXPECT_EQ(world.SceneName(), "StartScene");
  Node* music = world.Root().Find("menu table")->AddChild<Node>("music");
  music->SetTag("BGM");
  // Its parent belongs to the menu scene and goes with it, so without this move the music would go
  // too.
  music->DontDestroyOnLoad();  // moves up to the root, where it survives loads
  std::weak_ptr<Node> menu = world.Canvas().Find("menu")->weak_from_this();

  struct Loader : Behaviour {
    using Behaviour::Behaviour;
    // Starting as true means that a false afterwards can only come from Update having run.
    bool sawDesk = true;
    void Update() override {
      GetWorld()->LoadScene("GameScene");
      sawDesk = GetWorld()->Root().Find("desk") != nullptr;  // not yet: at the end of the frame
    }
  };
  auto* loader = world.Root().AddChild<Loader>("loader");
  auto keepLoader = loader->shared_from_this();  // the load removes it; we read it afterwards
  host.Step();
  EXPECT_FALSE(loader->sawDesk);
  EXPECT_EQ(builtGame, 1);
  EXPECT_EQ(world.SceneName(), "GameScene");
  EXPECT_TRUE(menu.expired());
  EXPECT_EQ(world.Root().Find("menu table"), nullptr);
  EXPECT_NE(world.Root().Find("desk"), nullptr);
  // The same pointer shows that the node itself was kept, not built anew.
  EXPECT_EQ(world.FindWithTag("BGM"), music);
  EXPECT_EQ(music->Parent(), &world.Root());
  EXPECT_TRUE(world.IsConsistent());

  // An unknown name is logged and the current scene stays loaded.
  world.LoadScene("NoSuchScene");
  EXPECT_TRUE(host.Logged("NoSuchScene"));
  EXPECT_EQ(world.SceneName(), "GameScene");
}

}  // namespace

// A still screen is drawn once; what changes on it, a motion or a redraw asked for draws again.
TEST(World, DrawsAFrameOnlyWhenItShowsSomethingNew) {
  struct CountingRenderer : engine::Renderer {
    int frames = 0;
    void Render(const engine::DrawList&) override { ++frames; }
  } renderer;
  HeadlessHost host;
  engine::World& world = host.GetWorld();
  world.SetRenderer(&renderer);
  auto* card = world.Root().AddChild<engine::Sprite>("card");
  card->SetPicture("card/back");
  auto* label = world.Canvas().AddChild<engine::Label>("score");
  label->SetText("12");

  // The cases run in order on one world, so each change must differ from what the last one left:
  // the text goes from 12 to 13. The motion lasts 0.1 s, six frames at 60 fps, so six of the ten
  // frames draw and four are still.
  struct Case {
    const char* name;
    std::function<void()> change;
    int drawn;  // frames drawn in the ten frames after the change
  } cases[] = {
      {"nothing", [] {}, 0},
      {"a moved card", [&] { card->SetLocalPosition({1, 0, 0}); }, 1},
      {"a text of the same length", [&] { label->SetText("13"); }, 1},
      {"a turned card's picture", [&] { card->SetPicture("card/face/AS"); }, 1},
      {"a motion of six frames", [&] { engine::LocalMoveX(*card, 3, 0.1f); }, 6},
      {"a redraw asked for", [&] { world.RequestRedraw(); }, 1},
  };
  // These frames draw the newly built scene, so the first case starts from a still screen.
  host.Step(2);
  for (const Case& c : cases) {
    c.change();
    // Counting starts after the change, so a drawing counts only when a frame makes it.
    const int before = renderer.frames;
    host.Step(10);
    EXPECT_EQ(renderer.frames - before, c.drawn) << c.name;
    EXPECT_FALSE(world.DrewLastFrame()) << c.name;
    EXPECT_TRUE(world.AtRest()) << c.name;
  }
  world.SetRenderer(nullptr);
}
