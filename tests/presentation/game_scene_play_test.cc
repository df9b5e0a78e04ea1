// Whole games on the drawn game screen: the autoplayer plays the human's seat through the real
// input (taps on cards, drags out of the hand, presses on the indicator's action faces and the
// sheet's Continue and New game), so a control the content leaves unwired or covered shows as a
// stuck game.
#include <memory>
#include <sstream>

#include "game_scene_fixture.h"
#include "table/autoplayer.h"
#include "table/table_invariants.h"
#include "table/trace.h"

namespace {

constexpr const char* kHand = "\"event\":\"hand\"";
constexpr const char* kPlayAgain = "\"name\":\"OnBtnPlayAgain\"";

// Whether a game has ended, its New game control was pressed and a hand of the next game scored.
bool NextGamePlayed(const std::string& trace) {
  const size_t again = trace.find(kPlayAgain);
  return again != std::string::npos && trace.find(kHand, again) != std::string::npos;
}

TEST(GameScenePlay, TheAutoplayerPlaysAWholeGameAndTheNextThroughTheScreensOwnControls) {
  std::ostringstream out;
  std::unique_ptr<Trace> trace;  // outlives the screen, which attaches its table to it
  engine::Random::Global().Seed(11);
  GameSceneRig rig;
  trace = std::make_unique<Trace>(out, rig.host.GetWorld().Time());
  rig.Scene().trace = trace.get();  // before the first frame, which attaches the table
  AutoPlayer player(rig.host.GetWorld(), *rig.parts.desk, rig.parts.controls);
  rig.host.Step();
  // The trace is read back now and then only: copying it out every step costs more than the game.
  for (long step = 1; rig.host.Time() < 3600 && (step % 500 != 0 || !NextGamePlayed(out.str()));
       ++step) {
    if (player.Act()) {
      rig.host.Step();
    } else {
      ASSERT_TRUE(rig.host.AdvanceToNextEvent()) << "nothing due at " << rig.host.Time() << " s";
    }
    ASSERT_EQ(player.stuck, "") << "at " << rig.host.Time() << " s";
    ASSERT_EQ(CheckTable(*rig.parts.desk), "") << "at " << rig.host.Time() << " s";
  }
  EXPECT_TRUE(NextGamePlayed(out.str())) << "after " << rig.host.Time() << " s";
  EXPECT_NE(out.str().find("\"event\":\"screen\""), std::string::npos);
}

}  // namespace
