/*
 * Checks the node tree: transforms through parents, sibling order and lookup, activity, the
 * behaviour calls made each frame, destruction and cloning. Most tests build a small tree under
 * the root of a headless world. Behaviour order is read from a shared log of strings that probe
 * nodes append to as the host steps. Cloning starts instead from a template outside any world,
 * which joins one when it is attached.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_host.h"
#include "engine/sprite.h"

namespace {

using engine::Behaviour;
using engine::Node;
using engine::Vec3;

TEST(Node, WorldPositionThroughParentsAndBack) {
  engine::HeadlessHost host;
  Node* parent = host.GetWorld().Root().AddChild<Node>("parent");
  parent->SetLocalPosition({1, 2, 0});
  parent->SetLocalEuler({0, 0, 90});
  parent->SetLocalScale(2);
  Node* child = parent->AddChild<Node>("child");
  child->SetLocalPosition({1, 0, 0});
  // Scale first, then turn, then move: (1, 0) doubles to (2, 0), turns to (0, 2), and adding (1,
  // 2) gives (1, 4).
  EXPECT_TRUE(engine::Near(child->WorldPosition(), {1, 4, 0}));
  // The same steps undone: (5, 2) less (1, 2) is (4, 0), turned back it is (0, -4), and halved (0,
  // -2).
  child->SetWorldPosition({5, 2, 0});
  EXPECT_TRUE(engine::Near(child->LocalPosition(), {0, -2, 0}));
  EXPECT_TRUE(engine::Near(child->WorldPosition(), {5, 2, 0}));
}

TEST(Node, SiblingOrderFindAndReparent) {
  engine::HeadlessHost host;
  Node& root = host.GetWorld().Root();
  Node* a = root.AddChild<Node>("a");
  Node* b = root.AddChild<Node>("b");
  Node* c = root.AddChild<Node>("c");
  // The order becomes c, a, b, which shifts a to index 1. Sending a last then gives c, b, a.
  c->SetSiblingIndex(0);
  EXPECT_EQ(root.Child(0), c);
  EXPECT_EQ(a->SiblingIndex(), 1);
  a->SetAsLastSibling();
  EXPECT_EQ(root.Child(2), a);
  Node* deep = b->AddChild<Node>("x")->AddChild<Node>("y");
  EXPECT_EQ(root.Find("b/x/y"), deep);
  EXPECT_EQ(root.Find("b/nothing"), nullptr);
  EXPECT_EQ(root.FindDeep("y"), deep);

  // Moves b away from a, so keeping the world position is a real test: under a, the node needs a
  // new local position to stay at (3, 0, 0).
  b->SetLocalPosition({3, 0, 0});
  deep->SetParent(a, /*keepWorldPosition=*/true);
  EXPECT_EQ(deep->Parent(), a);
  EXPECT_EQ(b->Find("x")->ChildCount(), 0u);
  EXPECT_TRUE(engine::Near(deep->WorldPosition(), {3, 0, 0}));
  EXPECT_TRUE(host.GetWorld().IsConsistent());
}

TEST(Node, ActiveInHierarchyFollowsAncestors) {
  engine::HeadlessHost host;
  Node* a = host.GetWorld().Root().AddChild<Node>("a");
  Node* b = a->AddChild<Node>("b");
  a->SetActive(false);
  // A node's own flag is unchanged when an ancestor is switched off; only the combined state
  // follows the ancestor.
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_FALSE(b->ActiveInHierarchy());
}

// Counts its calls and, on request, destroys a node from inside Update.
struct Probe : Behaviour {
  using Behaviour::Behaviour;
  // Must be set before the first step, as Start and Update use it without a check.
  std::vector<std::string>* log = nullptr;
  Node* victim = nullptr;
  void Start() override { log->push_back(Name() + ".Start"); }
  void Update() override {
    log->push_back(Name() + ".Update");
    if (victim) {
      victim->Destroy();
      // Cleared so the node is destroyed once; the pointer would dangle after the frame ends.
      victim = nullptr;
    }
  }
};

TEST(Node, BehavioursStartOnceThenUpdateInTreeOrderWhileActive) {
  engine::HeadlessHost host;
  std::vector<std::string> log;
  auto* a = host.GetWorld().Root().AddChild<Probe>("a");
  auto* b = a->AddChild<Probe>("b");
  auto* c = host.GetWorld().Root().AddChild<Probe>("c");
  for (Probe* p : {a, b, c}) p->log = &log;
  host.Step();
  // Each node starts just before its first update, and a child comes right after its parent, so b
  // runs before c.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "b.Update", "c.Start",
                                           "c.Update"}));
  log.clear();
  // Silences b as well, since it sits below a.
  a->SetActive(false);
  host.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"c.Update"}));
}

TEST(Node, DestroyRemovesAtTheEndOfTheFrameNotDuringTheWalk) {
  engine::HeadlessHost host;
  std::vector<std::string> log;
  auto* a = host.GetWorld().Root().AddChild<Probe>("a");
  auto* b = host.GetWorld().Root().AddChild<Probe>("b");
  a->log = b->log = &log;
  a->victim = b;  // a destroys b during a's Update
  // Does not keep b alive, so its expiry shows the node was freed and not merely taken out of the
  // tree.
  std::weak_ptr<Node> weakB = b->weak_from_this();
  host.Step();
  // b is marked at once (no Update after the mark) and gone once the frame is over.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update"}));
  EXPECT_TRUE(weakB.expired());
  EXPECT_EQ(host.GetWorld().Root().ChildCount(), 1u);
  EXPECT_TRUE(host.GetWorld().IsConsistent());
}

TEST(Node, CloneCopiesTheSubtreeWithEachKind) {
  engine::HeadlessHost host;
  auto tmpl = std::make_shared<Node>("card");
  auto* face = tmpl->AddChild<engine::Sprite>("face");
  face->SetPicture("AS");
  face->SetOrder(7);
  face->SetLocalPosition({0, 0, 0.1f});
  auto copy = tmpl->Clone();
  // The cast fails if the copy came out as a plain Node, so this also checks that the kind is
  // kept.
  auto* copiedFace = dynamic_cast<engine::Sprite*>(copy->Find("face"));
  ASSERT_NE(copiedFace, nullptr);
  EXPECT_NE(copiedFace, face);
  EXPECT_EQ(copiedFace->Picture(), "AS");
  EXPECT_EQ(copiedFace->Order(), 7);
  EXPECT_EQ(copiedFace->Parent(), copy.get());
  // Attaching the copy gives the world to its whole subtree, while the template's own face still
  // has none.
  host.GetWorld().Root().Attach(copy);
  EXPECT_EQ(copiedFace->GetWorld(), &host.GetWorld());
  EXPECT_EQ(face->GetWorld(), nullptr);
}

}  // namespace
