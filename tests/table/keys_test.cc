// The developer keys of a hardware keyboard, each on the frame its key goes down.
#include <gtest/gtest.h>

#include <functional>

#include "table/table_waits.h"
#include "table_rig.h"

namespace {

// `check` runs one second of game time after the press; `pressed` is the clock just before the key
// is handed to the host.
struct KeyCase {
  const char* name;
  engine::Key key;
  std::function<void(TableRig&, double pressed)> check;
};

TEST(DeveloperKeys, EachKeyDoesItsOneThing) {
  const KeyCase kKeys[] = {
      {"R restarts the hand", engine::Key::R,
       [](TableRig& rig, double pressed) {
         // TimeOf gives -1 for a missing event, which lands far outside the 0.02 s tolerance, so
         // this also fails when no deal follows.
         EXPECT_NEAR(rig.TimeOf({{"name", "ReadyToSendCard"}}, pressed) - pressed,
                     waits::kRestartToDeal, 0.02);
         EXPECT_EQ(rig.desk.PlayCount(), 2);
       }},
      {"H hides the human's counter", engine::Key::H,
       [](TableRig& rig, double) { EXPECT_FLOAT_EQ(rig.table.deadwoodSelf->LocalScale().x, 0); }},
      {"K shows two badges", engine::Key::K,
       [](TableRig& rig, double pressed) {
         // Starting 0.02 s early keeps an event stamped with the very time of the press, since
         // Count takes only strictly later ones.
         EXPECT_EQ(rig.Count({{"event", "badge"}, {"seat", 0}, {"action", "Gin"}}, pressed - 0.02),
                   1);
         EXPECT_EQ(
             rig.Count({{"event", "badge"}, {"seat", 1}, {"action", "BigGin"}}, pressed - 0.02), 1);
       }},
      {"O hands the sheet a hand the human won", engine::Key::O,
       [](TableRig& rig, double) { EXPECT_EQ(rig.table.sheet->lastPlayer, 0); }},
      {"F hands the sheet a hand the computer won", engine::Key::F,
       [](TableRig& rig, double) { EXPECT_EQ(rig.table.sheet->lastPlayer, 1); }},
      {"D merges the counters 0.4 s later", engine::Key::D,
       [](TableRig& rig, double pressed) {
         EXPECT_NEAR(rig.TimeOf({{"name", "MergeDeadwood"}}, pressed - 0.02) - pressed,
                     waits::kMergeCounters, 0.02);
       }},
      {"S strikes the hammer, which goes when its strike is over", engine::Key::S,
       [](TableRig& rig, double pressed) {
         EXPECT_NEAR(rig.TimeOf({{"event", "sound"}, {"name", "hammer"}}, pressed) - pressed,
                     waits::kHammerSound, 0.02);
         // The strike has to fit in the one second run after the press, or the hammer could
         // rightly still be showing.
         EXPECT_LT(rig.table.hammer->Length(), 1);
         EXPECT_FALSE(rig.table.hammer->ActiveSelf());
       }},
  };
  // Each key gets a rig of its own, so nothing one key started can reach the next case.
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.StartGame();
    rig.desk.content().deadwoodFrameSelf->Show();  // so that H has something to hide
    rig.Run(1);
    // Without this, H's check for a scale of 0 would also pass on a counter that had never been
    // shown.
    ASSERT_GT(rig.table.deadwoodSelf->LocalScale().x, 0.5f);
    const int handsBefore = rig.table.sheet->handsRecorded;
    const double pressed = rig.host.Time();
    rig.host.PressKey(c.key);
    rig.Run(1);
    c.check(rig, pressed);
    // Only O and F may add a recorded hand; the other keys must leave the count where it was.
    const bool handsToSheet = c.key == engine::Key::O || c.key == engine::Key::F;
    EXPECT_EQ(rig.table.sheet->handsRecorded, handsBefore + (handsToSheet ? 1 : 0));
  }
}

}  // namespace
