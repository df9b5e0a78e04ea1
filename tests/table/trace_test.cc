// One trace for a whole run: a game screen attaches its table while it lives and leaves every
// card, the screen and the scheduler as it found them when it goes, so the next screen can attach.
#include <gtest/gtest.h>

#include "presentation/card_table.h"
#include "table_rig.h"

namespace {

TEST(TableTrace, AttachesForTheScreensLifeOnly) {
  TableRig rig;  // attached from the start
  Card* card = rig.cards.front();
  EXPECT_EQ(CardTable::SpriteOf(*card), nullptr);  // the trace's view stands in front
  rig.StartGame();
  rig.Run(0.5);
  const int sounds = rig.Count({{"event", "sound"}});
  EXPECT_GT(sounds, 0);

  rig.traced.reset();
  EXPECT_NE(CardTable::SpriteOf(*card), nullptr);
  EXPECT_FALSE(rig.desk.IsTraced());
  const size_t lines = rig.Events().size();
  rig.Run(1);
  EXPECT_EQ(rig.Events().size(), lines);  // nothing more is written

  // The same trace takes the next attachment.
  rig.traced = std::make_unique<TableTrace>(*rig.trace, rig.host.GetWorld(), rig.desk, rig.Scene());
  rig.Run(1);
  EXPECT_EQ(rig.Count({{"event", "screen"}, {"name", "GameScene"}}), 2);
  EXPECT_GT(rig.Count({{"event", "card"}}, rig.host.Time() - 1), 0);
  EXPECT_GT(rig.Count({{"event", "sound"}}), sounds);
}

}  // namespace
