/*
 * Drives canvas nodes in a headless world and checks their layout, presses, touch blocking and
 * scrolling. Touches are queued on the input in screen pixels, converted from canvas units by the
 * camera, and the tests step the host so that a frame takes them in. Buttons made by the fixture
 * share one click counter, so a test reads presses as a running total. Several tests walk a table
 * whose rows change the same nodes one after another, so the order of the rows matters.
 */
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include "engine/headless_host.h"

namespace {

using engine::Button;
using engine::HeadlessHost;
using engine::Vec2;

struct CanvasTest : ::testing::Test {
  HeadlessHost host{1080, 2160};  // canvas 1080 x 2160
  // Taken from the host, so it has to stay declared after it: members are initialised in the order
  // they are declared.
  engine::CanvasRoot& canvas = host.GetWorld().Canvas();
  int clicks = 0;
  // The click callback captures the fixture, so every button made here adds to the same count. At
  // 200 x 100 around its position, a button at (0, -500) spans x -100 to 100 and y -550 to -450.
  Button* MakeButton(engine::Node& parent, Vec2 at) {
    auto* b = parent.AddChild<Button>("button");
    b->SetSize({200, 100});
    b->SetAnchoredPosition(at);
    b->SetOnClick([this] { ++clicks; });
    return b;
  }
};

TEST_F(CanvasTest, AnchorsPinToTheParentsEdges) {
  auto* top = canvas.AddChild<engine::RectNode>("top strip");
  // The anchor is the middle of the parent's top edge, and the equal pivot lays the strip's own
  // top middle on it. With the canvas origin at the centre, that edge is at 2160 / 2 = 1080.
  top->SetAnchor({0.5f, 1});
  top->SetPivot({0.5f, 1});
  top->SetSize({1080, 100});
  EXPECT_TRUE(engine::Near(top->WorldPosition(), {0, 1080, 0}));
  auto* fill = canvas.AddChild<engine::RectNode>("cover");
  fill->Stretch();
  EXPECT_EQ(fill->Size(), (Vec2{1080, 2160}));
  host.GetPlatform().SetScreenSize(1080, 2340);  // a taller phone: the strip follows the edge
  // The platform only holds the new size; a frame runs before the layout is read again. The top
  // edge is then at 2340 / 2 = 1170.
  host.Step();
  EXPECT_TRUE(engine::Near(top->WorldPosition(), {0, 1170, 0}));
  EXPECT_EQ(fill->Size(), (Vec2{1080, 2340}));
}

TEST_F(CanvasTest, ButtonPressedByATouchThatBeginsAndEndsOnIt) {
  Button* b = MakeButton(canvas, {0, -500});
  // Here clicks is the total after the row, not the row's own count: an unchanged number means the
  // touch pressed nothing. Each row also starts from the state the one before left behind.
  struct Row {
    const char* name;
    std::function<void()> act;
    int clicks;
  } rows[] = {
      {"a tap on it", [&] { host.Press(*b); }, 1},
      {"a tap beside it", [&] { host.TapCanvas({300, -500}); }, 1},
      {"switched off", [&] { b->SetInteractable(false); host.Press(*b); }, 1},
      {"switched on again", [&] { b->SetInteractable(true); host.Press(*b); }, 2},
      {"inactive", [&] { b->SetActive(false); host.Press(*b); }, 2},
  };
  for (const auto& r : rows) {
    r.act();
    EXPECT_EQ(clicks, r.clicks) << r.name;
  }
  // The last row left the button inactive. Without this the slide below would count no click for
  // the wrong reason.
  b->SetActive(true);
  engine::Input& input = host.GetWorld().GetInput();
  engine::Camera& cam = host.GetWorld().GetCamera();
  // One step per phase lets the press, the move and the release each be seen in a frame of their
  // own. The release at y 300 is far above the button's top edge at -450, so the total stays 2.
  input.TouchBegan(0, cam.CanvasToScreenPoint({0, -500}));
  host.Step();
  input.TouchMoved(0, cam.CanvasToScreenPoint({0, 300}));
  host.Step();
  input.TouchEnded(0, cam.CanvasToScreenPoint({0, 300}));  // slid off before letting go
  host.Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasTest, CoversAndGroupsKeepTouchesFromButtons) {
  auto* group = canvas.AddChild<engine::Group>("dialog");
  group->Stretch();
  Button* b = MakeButton(*group, {0, 0});
  // Only the group is switched off; the button's own flag is untouched, and the press must still
  // fail.
  group->SetInteractable(false);
  host.Press(*b);
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  auto* cover = canvas.AddChild<engine::Image>("mask");  // drawn over the dialog
  cover->Stretch();
  cover->SetAlpha(0);  // even a see-through cover catches the touch
  host.Press(*b);
  EXPECT_EQ(clicks, 0);
  // Pressing again with the cover gone shows that the cover alone had held the touch back.
  cover->SetActive(false);
  host.Press(*b);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, WhatATouchWouldPressFollowsEveryChangeWithNoFrameBetween) {
  auto* group = canvas.AddChild<engine::Group>("dialog");
  group->Stretch();
  Button* b = MakeButton(*group, {0, 0});
  auto* cover = canvas.AddChild<engine::Image>("mask");
  cover->Stretch();
  // Starts out letting touches through, so the first rows test the button and its group alone. A
  // later row turns catching on, and the next hides the cover for the rest of the table.
  cover->SetCatchesTouches(false);
  engine::World& world = host.GetWorld();
  // The screen and camera stay as they are, so this one pixel, over the button's centre at the
  // start, serves every row.
  const Vec2 pixel = world.GetCamera().CanvasToScreenPoint({0, 0});
  struct Row {
    const char* name;
    std::function<void()> change;
    bool pressable;
  } rows[] = {
      {"as built", [] {}, true},
      {"switched off", [&] { b->SetInteractable(false); }, false},
      {"switched on", [&] { b->SetInteractable(true); }, true},
      {"its group switched off", [&] { group->SetInteractable(false); }, false},
      {"its group switched on", [&] { group->SetInteractable(true); }, true},
      {"its group lets touches through", [&] { group->SetBlocksInput(false); }, false},
      {"its group takes them again", [&] { group->SetBlocksInput(true); }, true},
      {"the cover catches touches", [&] { cover->SetCatchesTouches(true); }, false},
      {"the cover hidden", [&] { cover->SetActive(false); }, true},
      {"moved away", [&] { b->SetAnchoredPosition({0, -600}); }, false},
      {"moved back", [&] { b->SetAnchoredPosition({0, 0}); }, true},
  };
  for (const auto& r : rows) {
    r.change();
    EXPECT_EQ(world.ButtonAt(pixel), r.pressable ? b : nullptr) << r.name;
    // Asked twice with no change between: the first query must neither alter the answer nor leave
    // a different one behind.
    EXPECT_EQ(world.ButtonAt(pixel), r.pressable ? b : nullptr) << r.name << ", asked again";
  }
}

TEST_F(CanvasTest, ScrollViewDragsItsContentWithinItsEdges) {
  auto* scroll = canvas.AddChild<engine::ScrollView>("scores");
  scroll->SetSize({800, 400});
  // Content of 1000 in a viewport of 400 leaves 600 to scroll, so offsets run from 0 to 600.
  scroll->Content().SetSize({800, 1000});
  auto* row = scroll->Content().AddChild<engine::Image>("row");
  row->SetSize({800, 1000});
  engine::Input& input = host.GetWorld().GetInput();
  engine::Camera& cam = host.GetWorld().GetCamera();
  // Each phase gets its own frame. A move queued together with its press would merge into a Began
  // at the last position, and the start of the drag would be lost.
  auto drag = [&](float fromY, float toY) {
    input.TouchBegan(0, cam.CanvasToScreenPoint({0, fromY}));
    host.Step();
    input.TouchMoved(0, cam.CanvasToScreenPoint({0, toY}));
    host.Step();
    input.TouchEnded(0, cam.CanvasToScreenPoint({0, toY}));
    host.Step();
  };
  drag(-100, 150);  // finger up: content up by 250
  EXPECT_NEAR(scroll->ScrollOffset().y, 250, 1e-3);
  // 250 + 380 would be 630, so the limit of 600 decides the result. The start at -190 is still
  // just inside the viewport, whose lower edge is at -200.
  drag(-190, 190);  // past the end: clamped to 1000 - 400
  EXPECT_NEAR(scroll->ScrollOffset().y, 600, 1e-3);
  drag(150, -150);
  drag(150, -150);  // past the start
  EXPECT_NEAR(scroll->ScrollOffset().y, 0, 1e-3);
  drag(300, 500);  // begins outside the viewport: nothing moves
  EXPECT_NEAR(scroll->ScrollOffset().y, 0, 1e-3);
}

TEST_F(CanvasTest, TheWheelScrollsTheViewUnderThePointerAsADragWould) {
  auto* scroll = canvas.AddChild<engine::ScrollView>("help");
  scroll->SetSize({800, 400});
  scroll->Content().SetSize({800, 1000});
  scroll->Content().AddChild<engine::Image>("page")->SetSize({800, 1000});
  // Two notches give 300, so one notch is worth 150 units, and a negative turn raises the offset.
  // Half a notch back then takes off 75, leaving 225.
  host.Wheel({0, 0}, -2);  // toward the user: further down the page
  EXPECT_NEAR(scroll->ScrollOffset().y, 300, 1e-3);
  host.Wheel({0, 0}, 0.5f);  // a touchpad's fraction of a notch
  EXPECT_NEAR(scroll->ScrollOffset().y, 225, 1e-3);
  // Unclamped this would reach 225 + 10 * 150 = 1725.
  host.Wheel({0, 0}, -10);
  EXPECT_NEAR(scroll->ScrollOffset().y, 600, 1e-3) << "never past the content's end";
  // Turned back toward the start on purpose: at the limit of 600 a turn the other way could not
  // show movement. If taken, three notches would leave 150.
  host.Wheel({0, 500}, 3);  // outside the viewport
  EXPECT_NEAR(scroll->ScrollOffset().y, 600, 1e-3);
  auto* cover = canvas.AddChild<engine::Image>("cover");
  cover->SetSize({1080, 2160});
  host.Wheel({0, 0}, 3);  // the view lies under a cover
  EXPECT_NEAR(scroll->ScrollOffset().y, 600, 1e-3);
}

}  // namespace
