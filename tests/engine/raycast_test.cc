/*
 * Checks which hit box a touch or ray reaches, from single raycasts up to whole taps and drags.
 * World points are turned into pixels by the host, and the world's raycast takes the nearest
 * enabled box on active nodes unless the canvas takes the touch there. The table-driven tests
 * change one scene step by step, so their rows depend on the order they stand in. The last test
 * sends taps and drags through the input to probes that raycast on each update.
 */
#include "engine/hitbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/headless_host.h"

namespace {

using engine::Behaviour;
using engine::HeadlessHost;
using engine::HitBox;
using engine::Node;
using engine::TouchPhase;
using engine::Vec3;

// A card-like object: a root at a table position with a hit box whose centre carries the depth
// of its drawing order, as the card does.
HitBox* MakeCard(Node& table, const std::string& name, Vec3 at, int order) {
  Node* root = table.AddChild<Node>(name);
  root->SetLocalPosition(at);
  auto* box = root->AddChild<HitBox>(name + " box");
  box->SetSize({2.5f, 3.42f, 0});
  // A smaller z is nearer to the viewer, so a higher order wins: order 200 puts the centre at z =
  // -0.002, order 100 at -0.001. The offset is on the box, which leaves the root's position alone.
  box->SetCenter({0, 0, -order * 0.00001f});
  return box;
}

TEST(Raycast, NearestEnabledBoxOnActiveNodesWins) {
  HeadlessHost host;
  engine::World& world = host.GetWorld();
  HitBox* low = MakeCard(world.Root(), "low", {0, 0, 0}, 10);
  HitBox* high = MakeCard(world.Root(), "high", {0.5f, 0, 0}, 200);
  HitBox* mid = MakeCard(world.Root(), "mid", {-0.5f, 0, 0}, 100);
  // The changes add up from row to row: once "high" is disabled it stays so, which is why "mid"
  // and then "low" come to the front.
  struct Row {
    const char* name;
    std::function<void()> change;
    HitBox* expected;
  } rows[] = {
      {"highest order is nearest", [] {}, high},
      {"a disabled box is passed through", [&] { high->SetEnabled(false); }, mid},
      {"a box on an inactive node does not count", [&] { mid->Parent()->SetActive(false); }, low},
      {"nothing left", [&] { low->SetEnabled(false); }, nullptr},
      {"shown again, it counts again", [&] { mid->Parent()->SetActive(true); }, mid},
      {"a box gone no longer counts", [&] { mid->Parent()->Destroy(); }, nullptr},
      {"a box moved under a hidden node does not count",
       [&] {
         Node* hidden = world.Root().AddChild<Node>("hidden");
         hidden->SetActive(false);
         // An earlier row disabled "low", so it is enabled again here; only the hidden parent is
         // then left to keep it from being hit.
         low->Parent()->SetParent(hidden);
         low->SetEnabled(true);
       },
       nullptr},
  };
  // The origin lies inside all three boxes: they are 2.5 wide, so even those shifted by 0.5 reach
  // 0.75 past it.
  engine::Vec2 pixel = host.WorldToPixel({0, 0, 0});
  for (const auto& r : rows) {
    r.change();
    EXPECT_EQ(world.Raycast(pixel).box, r.expected) << r.name;
  }
  low->Parent()->SetParent(&world.Root());
  EXPECT_EQ(world.Raycast(pixel).box, low) << "out from under the hidden node";
  // Order 300 gives z = -0.003, in front of "low" at -0.0001.
  HitBox* late = MakeCard(world.Root(), "late", {0, 0, 0}, 300);
  EXPECT_EQ(world.Raycast(pixel).box, late) << "a box that joins counts";
}

TEST(Raycast, MissesOutsideTheBoxAndFollowsItsTurn) {
  HeadlessHost host;
  engine::World& world = host.GetWorld();
  HitBox* box = MakeCard(world.Root(), "card", {0, 0, 0}, 0);
  // Upright, the box reaches 1.25 to each side, so 1.4 misses; turned by 90 degrees it reaches
  // 1.71 and the same point hits.
  EXPECT_EQ(world.Raycast(host.WorldToPixel({1.4f, 0, 0})).box, nullptr);
  box->Parent()->SetLocalEuler({0, 0, 90});  // lying across: now 3.42 wide
  EXPECT_EQ(world.Raycast(host.WorldToPixel({1.4f, 0, 0})).box, box);
  auto hit = world.Raycast(host.WorldToPixel({1.4f, 0, 0}));
  EXPECT_TRUE(engine::Near(hit.point, {1.4f, 0, 0}, 1e-3f));
}

// The interface is drawn over the table: where it takes a touch, the table is not reached.
TEST(Raycast, WhatTheCanvasTakesAtThePixelHidesTheTable) {
  HeadlessHost host;
  engine::World& world = host.GetWorld();
  HitBox* box = MakeCard(world.Root(), "card", {0, 0, 0}, 0);
  auto* group = world.Canvas().AddChild<engine::Group>("group");
  auto* panel = group->AddChild<engine::Image>("panel");
  panel->SetSize({400, 400});
  // These changes add up too. The panel stays transparent to touches after the second row, so the
  // scroll view alone blocks in the third, and the group's setting then overrules it.
  struct Row {
    const char* name;
    std::function<void()> change;
    HitBox* expected;
  } rows[] = {
      {"a panel over the card", [] {}, nullptr},
      {"a panel that lets touches through", [&] { panel->SetCatchesTouches(false); }, box},
      {"a scroll view over the card",
       [&] { group->AddChild<engine::ScrollView>()->SetSize({400, 400}); }, nullptr},
      {"a group that blocks no input", [&] { group->SetBlocksInput(false); }, box},
  };
  const engine::Vec2 pixel = host.WorldToPixel({0, 0, 0});
  for (const auto& r : rows) {
    r.change();
    EXPECT_EQ(world.Raycast(pixel).box, r.expected) << r.name;
  }
  EXPECT_EQ(world.Raycast(engine::Ray{{0, 0, -10}, {0, 0, 1}}).box, box) << "a ray is not a touch";
}

// Taps as the card does them: a touch that begins and ends on its own box.
struct TapProbe : Behaviour {
  using Behaviour::Behaviour;
  HitBox* box = nullptr;
  // Remembers that the current touch began on this box, since a touch that only ends here is no
  // tap.
  bool isOn = false;
  // Points at the test's list, which the probe does not own and which must be set before a tap can
  // be recorded.
  std::vector<std::string>* taps = nullptr;
  void Update() override {
    engine::Input& input = GetWorld()->GetInput();
    if (input.TouchCount() == 0) return;
    const engine::Touch& t = input.GetTouch(0);
    // Comparing the nearest hit with its own box makes a probe ignore touches on a box that lies
    // over it.
    bool onMe = GetWorld()->Raycast(t.position).box == box;
    if (t.phase == TouchPhase::Began && onMe) isOn = true;
    if (t.phase == TouchPhase::Ended) {
      if (onMe && isOn) taps->push_back(Name());
      // Cleared wherever the touch ends, or a drag that left this box would let a later touch,
      // begun elsewhere and ended here, count as a tap.
      isOn = false;
    }
  }
};

TEST(Raycast, TapAndDragAtWorldPointsGoThroughTheCamera) {
  HeadlessHost host;
  std::vector<std::string> taps;
  auto add = [&](const std::string& name, Vec3 at, int order) {
    auto* probe = host.GetWorld().Root().AddChild<TapProbe>(name);
    probe->taps = &taps;
    probe->box = MakeCard(*probe, name, at, order);
  };
  add("A", {-2, -3, 0}, 200);
  add("B", {2, -3, 0}, 202);
  add("C", {2.5f, -3, 0}, 204);  // overlaps B, on top
  host.Tap({-2, -3, 0});
  // B spans x from 0.75 to 3.25 and C from 1.25 to 3.75, so 2.2 is in both, and order 204 beats
  // 202.
  host.Tap({2.2f, -3, 0});                // B and C overlap here: the top one
  host.Drag({-2, -3, 0}, {1.8f, -3, 0});  // began on A, ended on B: nothing
  host.Tap({0, 3, 0});                    // nothing there
  EXPECT_EQ(taps, (std::vector<std::string>{"A", "C"}));
}

}  // namespace
