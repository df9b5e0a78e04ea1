// The frame finds its behaviours again only when the tree has changed: every kind of change
// between two frames must show in the next frame's updates, in tree order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_host.h"
#include "engine/world.h"

namespace {

using engine::Behaviour;
using engine::HeadlessHost;
using engine::Node;

struct Named : Behaviour {
  Named(std::string name, std::string* log) : Behaviour(std::move(name)), log_(log) {}
  void Update() override { *log_ += Name(); }
  std::string* log_;
};

TEST(BehaviourWalk, EveryChangeOfTheTreeShowsInTheNextFrame) {
  HeadlessHost host;
  std::string log;
  Node& root = host.GetWorld().Root();
  Node* holder = root.AddChild<Node>("holder");
  auto* a = root.AddChild<Named>("a", &log);
  auto* b = holder->AddChild<Named>("b", &log);
  const auto frame = [&] {
    log.clear();
    host.Step();
    return log;
  };
  EXPECT_EQ(frame(), "ba");
  EXPECT_EQ(frame(), "ba");  // nothing changed

  holder->SetActive(false);
  EXPECT_EQ(frame(), "a");
  holder->SetActive(true);
  EXPECT_EQ(frame(), "ba");

  a->SetAsFirstSibling();
  EXPECT_EQ(frame(), "ab");

  auto* c = holder->AddChild<Named>("c", &log);
  EXPECT_EQ(frame(), "abc");

  c->SetParent(a);  // under a, before holder
  EXPECT_EQ(frame(), "acb");

  b->Destroy();
  EXPECT_EQ(frame(), "ac");
  EXPECT_EQ(frame(), "ac");

  // A subtree built apart from the world joins it whole.
  auto apart = std::make_shared<Node>("apart");
  apart->AddChild<Named>("d", &log);
  root.Attach(apart);
  EXPECT_EQ(frame(), "acd");
}

// One that answers only touches starts with the others, then is passed by until a frame holds a
// touch, and takes its turn in tree order in that frame, the frame the touch ends in included.
struct TouchOnly : Named {
  TouchOnly(std::string name, std::string* log) : Named(std::move(name), log) {
    UpdateOnlyWithTouch();
  }
  void Start() override { *log_ += "+" + Name(); }
};

TEST(BehaviourWalk, OneThatAnswersOnlyTouchesRunsInFramesWithATouch) {
  HeadlessHost host;
  std::string log;
  Node& root = host.GetWorld().Root();
  root.AddChild<Named>("a", &log);
  root.AddChild<TouchOnly>("t", &log);
  root.AddChild<Named>("b", &log);
  const auto frame = [&] {
    log.clear();
    host.Step();
    return log;
  };
  EXPECT_EQ(frame(), "a+tb");
  EXPECT_EQ(frame(), "ab");
  engine::Input& input = host.GetWorld().GetInput();
  input.TouchBegan(0, {10, 10});
  EXPECT_EQ(frame(), "atb");
  input.TouchEnded(0, {10, 10});
  EXPECT_EQ(frame(), "atb");
  EXPECT_EQ(frame(), "ab");
  // Joining later, it starts in its first frame as any other does.
  root.AddChild<TouchOnly>("u", &log);
  EXPECT_EQ(frame(), "ab+u");
  EXPECT_EQ(frame(), "ab");
}

}  // namespace
