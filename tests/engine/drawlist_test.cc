/*
 * Builds small scenes in a headless world and checks the draw list made from them: which items
 * appear, in what order and where they land on screen. The fixture sets up a two-sided card before
 * each test, of which just the side facing the viewer is listed. World sprites and canvas items
 * come in separate lists with separate ordering rules. Tests change nodes and then ask for the
 * list again to see the effect.
 */
#include "engine/drawlist.h"

#include <gtest/gtest.h>

#include "engine/headless_host.h"
#include "engine/sprite.h"

namespace {

using engine::HeadlessHost;
using engine::Node;
using engine::Sprite;

struct DrawListTest : ::testing::Test {
  HeadlessHost host{1080, 1920};
  // Card-like: a body holding a back and a front mounted turned 180 about y.
  Node* body = nullptr;
  Sprite* back = nullptr;
  Sprite* front = nullptr;
  void SetUp() override {
    Node* root = host.GetWorld().Root().AddChild<Node>("card");
    body = root->AddChild<Node>("body");
    back = body->AddChild<Sprite>("back");
    front = body->AddChild<Sprite>("front");
    back->SetPicture("back");
    front->SetPicture("AS");
    // Turned half round, the front faces away while the body is at 0. A half turn of the body
    // either way brings it to the viewer and hides the back.
    front->SetLocalEuler({0, 180, 0});
    for (Sprite* s : {back, front}) s->SetSize({2.5f, 3.42f});
  }
  const engine::DrawList& Draw() { return host.GetWorld().BuildDrawList(); }
  // Signed horizontal distance between the two ends of the top edge, so it is the card's width
  // only while that edge runs level.
  float Width(const engine::DrawQuad& q) const { return q.corners[1].x - q.corners[0].x; }
};

TEST_F(DrawListTest, OnlyTheSideTurnedTowardTheViewerIsDrawn) {
  // The switch lies at 90 degrees, bracketed by -80 and -100. One sprite is listed in each row, so
  // the two sides are never drawn together.
  struct Row {
    const char* name;
    float bodyY;
    const Sprite* shown;
  } rows[] = {
      {"face down", 0, back},
      {"turned face up the negative way", -180, front},
      {"turned face up the positive way", 180, front},
      {"just short of edge-on, still the back", -80, back},
      {"just past edge-on, the face", -100, front},
  };
  for (const auto& r : rows) {
    body->SetLocalEuler({0, r.bodyY, 0});
    const auto& list = Draw();
    ASSERT_EQ(list.sprites.size(), 1u) << r.name;
    EXPECT_EQ(list.sprites[0].source, r.shown) << r.name;
  }
}

TEST_F(DrawListTest, QuadsProjectTheFullTransform) {
  const auto& flat = Draw().sprites.at(0);
  // 10.8 world units across 1080 px at the table plane needs the game's field of view; with the
  // default one a card is still centred and upright.
  EXPECT_NEAR(flat.corners[0].x + flat.corners[1].x, 1080, 1e-2);
  EXPECT_NEAR(flat.corners[0].y, flat.corners[1].y, 1e-3);
  // Draw returns a reference, so the width is kept as a plain number before the body turns and the
  // list is built again.
  float fullWidth = Width(flat);
  body->SetLocalEuler({0, -60, 0});  // turning about y narrows it
  // The cosine of 60 degrees is 0.5. The 5% slack is for perspective, which enlarges the nearer
  // edge and shrinks the farther one.
  EXPECT_NEAR(Width(Draw().sprites.at(0)), fullWidth * 0.5f, fullWidth * 0.05f);
  body->SetLocalEuler({0, 0, 90});  // about z it turns in the plane: top edge now vertical
  const auto& turned = Draw().sprites.at(0);
  EXPECT_NEAR(turned.corners[0].x, turned.corners[1].x, 1e-2);
}

TEST_F(DrawListTest, SortedByOrderStableByHierarchyAndHiddenOnesLeftOut) {
  Node& root = host.GetWorld().Root();
  // The name doubles as the picture, since a sprite with no picture is left out of the list.
  auto make = [&](const char* name, int order) {
    auto* s = root.AddChild<Sprite>(name);
    s->SetPicture(name);
    s->SetOrder(order);
    return s;
  };
  // Ties with the two sprites made below. The card entered the tree first, in SetUp, so the back
  // must come before both.
  back->SetOrder(5);
  Sprite* top = make("top", 9);
  Sprite* firstTie = make("tie1", 5);
  Sprite* secondTie = make("tie2", 5);
  // These three have orders between the ties and the top sprite, so listing any of them would push
  // the top one out of index 3. Each is dropped for a different reason.
  make("transparent", 7)->SetAlpha(0);
  make("nopicture", 8)->SetPicture("");
  make("inactive", 8)->SetActive(false);
  const auto& list = Draw();
  ASSERT_EQ(list.sprites.size(), 4u);
  EXPECT_EQ(list.sprites[0].source, back);
  EXPECT_EQ(list.sprites[1].source, firstTie);
  EXPECT_EQ(list.sprites[2].source, secondTie);
  EXPECT_EQ(list.sprites[3].source, top);
}

TEST_F(DrawListTest, CanvasInHierarchyOrderWithGroupOpacityAndScrollClip) {
  engine::CanvasRoot& canvas = host.GetWorld().Canvas();
  auto* group = canvas.AddChild<engine::Group>("sheet");
  // Multiplies into what lies below it: 0.5 times the panel's own 0.8 gives the 0.4 expected
  // later.
  group->SetAlpha(0.5f);
  auto* image = group->AddChild<engine::Image>("panel");
  image->SetColor({1, 1, 1, 0.8f});
  image->SetSize({200, 100});
  auto* scroll = group->AddChild<engine::ScrollView>("list");
  scroll->SetSize({400, 300});
  auto* row = scroll->Content().AddChild<engine::Label>("row");
  row->SetText("12");
  row->SetFontSize(50);
  auto* hidden = canvas.AddChild<engine::Label>("empty");
  (void)hidden;  // no text: nothing to draw
  const auto& list = Draw();
  ASSERT_EQ(list.canvas.size(), 2u);
  const auto& panel = list.canvas[0];
  EXPECT_EQ(panel.source, image);
  EXPECT_NEAR(panel.color.a, 0.4, 1e-5);
  EXPECT_NEAR(panel.rect.w, 200, 1e-2);  // 1080 px wide screen: one pixel per canvas unit
  // Centred on the 1080 px screen: (1080 - 200) / 2 = 440.
  EXPECT_NEAR(panel.rect.x, 440, 1e-2);
  EXPECT_FALSE(panel.clipped);
  const auto& text = list.canvas[1];
  EXPECT_EQ(text.text, "12");
  EXPECT_FLOAT_EQ(text.pixelFontSize, 50);
  // The label takes its clip from the scroll view around it: 400 wide, with its top half of 300
  // above the screen's middle at 960. The panel lies outside the view and has none.
  EXPECT_TRUE(text.clipped);
  EXPECT_NEAR(text.clip.w, 400, 1e-2);
  EXPECT_NEAR(text.clip.y, 960 - 150, 1e-2);
  // Nothing in the group can be seen now, so both its items leave the list.
  group->SetAlpha(0);
  EXPECT_TRUE(Draw().canvas.empty());
}

}  // namespace
