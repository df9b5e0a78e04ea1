// Whole hands on the drawn game screen: the autoplayer plays the human's seat through the real
// input (taps on cards, drags out of the hand, presses on the indicator's action faces and the
// sheet's Continue), so a control the content leaves unwired or covered shows as a stuck game.
#include <memory>
#include <sstream>

#include "game_scene_fixture.h"
#include "table/autoplayer.h"
#include "table/table_invariants.h"
#include "table/trace.h"

namespace {

int HandsIn(const std::string& trace) {
  int hands = 0;
  for (size_t at = trace.find("\"event\":\"hand\""); at != std::string::npos;
       at = trace.find("\"event\":\"hand\"", at + 1))
    ++hands;
  return hands;
}

TEST(GameScenePlay, TheAutoplayerPlaysWholeHandsThroughTheScreensOwnControls) {
  std::ostringstream out;
  std::unique_ptr<Trace> trace;  // outlives the screen, which attaches its table to it
  engine::Random::Global().Seed(11);
  GameSceneRig rig;
  trace = std::make_unique<Trace>(out, rig.host.GetWorld().Time());
  Trace::SetCurrent(trace.get());
  const struct Unset {
    ~Unset() { Trace::SetCurrent(nullptr); }
  } unset;
  AutoPlayer player(rig.host.GetWorld(), *rig.parts.desk, rig.parts.controls);
  rig.host.Step();
  while (HandsIn(out.str()) < 3 && rig.host.Time() < 900) {
    if (player.Act()) {
      rig.host.Step();
    } else {
      ASSERT_TRUE(rig.host.AdvanceToNextEvent()) << "nothing due at " << rig.host.Time() << " s";
    }
    ASSERT_EQ(player.stuck, "") << "at " << rig.host.Time() << " s";
    ASSERT_EQ(CheckTable(*rig.parts.desk), "") << "at " << rig.host.Time() << " s";
  }
  EXPECT_EQ(HandsIn(out.str()), 3);
  EXPECT_NE(out.str().find("\"event\":\"screen\""), std::string::npos);
}

}  // namespace
