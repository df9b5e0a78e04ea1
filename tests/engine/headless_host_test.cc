/*
 * Checks the headless host's control of time, its key input, its records of sounds and opened
 * links, and its log capture. Time can jump straight to the next due work or go frame by frame.
 * The log is captured while a host exists, and warnings can also be passed on to the sink
 * installed before it.
 */
#include "engine/headless_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween.h"

namespace {

using engine::HeadlessHost;
using engine::Node;

TEST(HeadlessHost, AdvanceToNextEventJumpsExactlyToEachDueInstant) {
  HeadlessHost host;
  Node* desk = host.GetWorld().Root().AddChild<Node>("desk");
  std::vector<double> at;
  auto record = [&] { at.push_back(host.Time()); };
  // Both calls use the same name and both must fire: the second does not replace the first.
  desk->Invoke("step", 0.8, record);
  desk->Invoke("step", 3.7, record);
  engine::LocalMoveX(*desk, 1, 1.7f).OnComplete(record);
  // Work falls due at 0.8, 1.7 and 3.7, so three jumps are made before nothing is left and the
  // loop ends.
  int frames = 0;
  while (host.AdvanceToNextEvent()) ++frames;
  EXPECT_EQ(frames, 3);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_DOUBLE_EQ(at[0], 0.8);
  EXPECT_NEAR(at[1], 1.7, 1e-6);  // a tween's duration is a float
  EXPECT_NEAR(at[2], 3.7, 1e-9);
}

TEST(HeadlessHost, KeysAreDownForOneFrameAndServicesAreRecorded) {
  HeadlessHost host;
  engine::World& world = host.GetWorld();
  struct Keys : engine::Behaviour {
    using Behaviour::Behaviour;
    int backs = 0;
    void Update() override {
      if (GetWorld()->GetInput().GetKeyDown(engine::Key::Escape)) ++backs;
    }
  };
  auto* keys = world.Root().AddChild<Keys>("keys");
  host.PressKey(engine::Key::Escape);
  // Three frames for one key press: a key that stayed down would be counted more than once.
  host.Step(3);
  EXPECT_EQ(keys->backs, 1);
  world.GetAudio().PlaySound("Sound/btn");
  world.GetPlatform().OpenURL("https://example.invalid/privacy");
  EXPECT_EQ(host.GetAudio().CountOf("Sound/btn"), 1);
  EXPECT_EQ(host.GetPlatform().OpenedURLs().size(), 1u);
}

TEST(HeadlessHost, CapturesTheLogAndOnAskShowsItsWarningsWhereTheLogWentBefore) {
  std::vector<std::string> before;
  const engine::LogSink outer =
      engine::SetLogSink([&](const std::string& line) { before.push_back(line); });
  {
    HeadlessHost host;
    engine::Log("quiet");
    engine::Warn("unseen");
    host.EchoWarnings(true);
    engine::Log("still quiet");
    engine::Warn("seen");
    EXPECT_EQ(host.LogLines(), (std::vector<std::string>{"quiet", "warning: unseen", "still quiet",
                                                         "warning: seen"}));
  }
  // The sink above writes into a local vector, so it must not stay installed after this test
  // returns.
  engine::SetLogSink(outer);
  EXPECT_EQ(before, std::vector<std::string>{"warning: seen"});
}

}  // namespace
