// The action badge beside a seat: its picture and sound, and its two forms by the screen's shape,
// the frame that opens and closes on a squat screen, the badge that pops in and fades on a tall
// one (and always for a lay-off, which sits beside the counters).
#include <gtest/gtest.h>

#include "table_rig.h"

namespace {

struct BadgeCase {
  const char* name;
  int width, height;
  int seat;
  GameDesk::Action action;
  bool opens;  // the frame opens vertically, else the badge pops in
  const char* picture;
  const char* sound;
};

const BadgeCase kBadges[] = {
    {"knock on a 1536x2048 screen (1440 tall at 1080 wide)", 1536, 2048, 0, GameDesk::Knock, true,
     "badge/knock", "pass"},
    {"pass of the computer on a 1536x2048 screen", 1536, 2048, 1, GameDesk::Pass, true,
     "badge/pass", "pass"},
    {"knock on a 1080x1920 screen", 1080, 1920, 0, GameDesk::Knock, false, "badge/knock", "pass"},
    {"gin on a 1080x1800 screen, the bound", 1080, 1800, 1, GameDesk::Gin, false, "badge/gin",
     "pass"},
    {"big gin on a 1080x2340 screen", 1080, 2340, 0, GameDesk::BigGin, false, "badge/biggin",
     "pass"},
    {"lay-off on a 1536x2048 screen", 1536, 2048, 1, GameDesk::LayOff, false, "badge/layoff",
     "layoff"},
    {"lay-off on a 1080x2340 screen", 1080, 2340, 0, GameDesk::LayOff, false, "badge/layoff",
     "layoff"},
};

TEST(Badge, FormByScreenShapeAndAction) {
  for (const BadgeCase& c : kBadges) {
    SCOPED_TRACE(c.name);
    TableRig rig(c.width, c.height);
    rig.Run(0.05);
    GameDesk& desk = rig.desk;
    engine::Image& frame =
        c.seat == 0 ? *desk.content().actionFrameMyself : *desk.content().actionFrameOpponent;
    engine::Image& image =
        c.seat == 0 ? *desk.content().imageActionSelf : *desk.content().imageActionOpponent;
    const double at = rig.host.Time();
    desk.PlayAction(c.seat, c.action);
    EXPECT_EQ(image.Picture(), c.picture);
    EXPECT_EQ(rig.Count({{"event", "sound"}, {"name", c.sound}}, at - 0.001), 1);
    EXPECT_TRUE(frame.ActiveSelf());

    // Lay-off badges stand beside the counters, the others just inside the hands, or on a squat
    // screen, with no felt to spare between a hand and the stock, on the hands themselves.
    const float inside = c.opens ? 0 : 271;
    const float y =
        c.action == GameDesk::LayOff
            ? (c.seat == 0 ? desk.content().deadwoodFrameSelf->GetOldPos().y + 150
                           : desk.content().deadwoodFrameOpponent->GetOldPos().y - 150)
            : (c.seat == 0 ? desk.HandY(0) * 100 + inside : desk.HandY(1) * 100 - inside);
    EXPECT_NEAR(frame.LocalPosition().x, c.action == GameDesk::LayOff ? 298 : 0, 0.01);
    EXPECT_NEAR(frame.LocalPosition().y, y, 0.01);

    if (c.opens) {
      EXPECT_FLOAT_EQ(frame.LocalScale().y, 0);
      rig.Run(0.26);
      EXPECT_FLOAT_EQ(frame.LocalScale().y, 1);
      rig.Run(1.2 - 0.26 + 0.1);
      EXPECT_TRUE(frame.ActiveSelf());  // closing
      rig.Run(0.2);
      EXPECT_FALSE(frame.ActiveSelf());
    } else {
      EXPECT_FLOAT_EQ(frame.Alpha(), 0);
      EXPECT_FLOAT_EQ(image.LocalScale().x, 0.7f);
      EXPECT_FLOAT_EQ(image.Alpha(), 0);
      rig.Run(0.26);
      EXPECT_FLOAT_EQ(image.LocalScale().x, 1);
      EXPECT_FLOAT_EQ(image.Alpha(), 1);
      rig.Run(1.2 - 0.26 + 0.25);
      EXPECT_FLOAT_EQ(image.Alpha(), 0);
    }
  }
}

// On a squat screen a lay-off badge leaves the frame clear and the badge faded; the next badge
// of the game must show whole all the same.
TEST(Badge, AfterALayOffTheFrameOpensWhole) {
  TableRig rig(1536, 2048);
  rig.Run(0.05);
  GameDesk& desk = rig.desk;
  desk.PlayAction(0, GameDesk::LayOff);
  rig.Run(2);
  desk.PlayAction(0, GameDesk::Knock);
  rig.Run(0.3);
  EXPECT_FLOAT_EQ(desk.content().actionFrameMyself->Alpha(), 1);
  EXPECT_FLOAT_EQ(desk.content().imageActionSelf->Alpha(), 1);
  EXPECT_FLOAT_EQ(desk.content().imageActionSelf->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(desk.content().actionFrameMyself->LocalScale().y, 1);
}

}  // namespace
