// A new player's first hands on the drawn game screen, played by the autoplayer through the real
// input: the coach marks show at the offer, the draw, the discard and the offered knock, never
// block a tap, and once seen do not come back until Help asks for them again.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "game_scene_fixture.h"
#include "game_screen/coach_overlay.h"
#include "presentation/coach_bubble.h"
#include "table/autoplayer.h"

namespace {

using records::CoachMark;

const std::vector<CoachMark> kEveryMark(std::begin(records::kCoachMarks),
                                        std::end(records::kCoachMarks));

struct Stretch {
  CoachMark mark;
  std::string text;
};

class CoachMarksPlay : public ::testing::Test {
 protected:
  CoachMarksPlay() : player(rig.host.GetWorld(), *rig.parts.desk, rig.parts.controls) {
    overlay = rig.host.GetWorld().Root().FindKind<CoachOverlay>();
    bubble = rig.host.GetWorld().Canvas().FindKind<CoachBubble>();
    rig.host.Step();
  }

  // Plays on until `done`, noting each stretch of frames a mark was on show with its words.
  void PlayUntil(const std::function<bool()>& done) {
    for (long step = 0; !done() && rig.host.Time() < 1800; ++step) {
      if (player.Act()) {
        rig.host.Step();
      } else {
        ASSERT_TRUE(rig.host.AdvanceToNextEvent()) << "nothing due at " << rig.host.Time();
      }
      ASSERT_EQ(player.stuck, "") << "at " << rig.host.Time() << " s";
      const std::optional<CoachMark> shown = overlay->Showing();
      ASSERT_EQ(shown.has_value(), bubble->Shown());
      if (shown && (seen.empty() || !last || *last != *shown))
        seen.push_back({*shown, bubble->Text()});
      last = shown;
    }
    ASSERT_TRUE(done()) << "at " << rig.host.Time() << " s";
  }
  int HandsPlayed() { return rig.settings.Get(Setting::RecordHandsPlayed); }
  bool AllSeen() {
    for (CoachMark mark : records::kCoachMarks)
      if (records::MarkDue(rig.settings, mark)) return false;
    return true;
  }

  // The deals of the run are the same every time.
  struct Seeded {
    Seeded() { engine::Random::Global().Seed(5); }
  } seeded;
  GameSceneRig rig;
  AutoPlayer player;
  CoachOverlay* overlay = nullptr;
  CoachBubble* bubble = nullptr;
  std::vector<Stretch> seen;
  std::optional<CoachMark> last;
};

// The marks in the order they showed: each once, whichever step the deal brought first.
std::vector<CoachMark> Order(const std::vector<Stretch>& seen) {
  std::vector<CoachMark> order;
  for (const Stretch& s : seen) order.push_back(s.mark);
  return order;
}

TEST_F(CoachMarksPlay, EachMarkShowsOnceAtItsStepAndComesBackOnlyWhenAskedFor) {
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(bubble, nullptr);
  // Hands until the indicator has offered Knock once: the store then says every mark was seen.
  PlayUntil([&] { return AllSeen(); });
  for (const Stretch& s : seen) EXPECT_EQ(s.text, records::CoachText(s.mark));
  // One stretch each: once its step was done with it showing, a mark never came back.
  std::vector<CoachMark> order = Order(seen);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, kEveryMark);

  // Two more hands show nothing.
  const int hands = HandsPlayed();
  seen.clear();
  PlayUntil([&] { return HandsPlayed() >= hands + 2; });
  EXPECT_TRUE(seen.empty()) << "a mark came back";

  // Help's "Show the tips again": they all show again, once each.
  records::ShowMarksAgain(rig.settings);
  PlayUntil([&] { return AllSeen(); });
  order = Order(seen);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, kEveryMark);
}

}  // namespace
