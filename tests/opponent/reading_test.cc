// What the levels read of a view: the other seat's cards by elimination, what it let go, and the
// cards still to be drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_deals.h"
#include "opponent/reading.h"

namespace {

using model_test::Id;
using model_test::Mask;

struct Seen {
  const char* what;
  const char* own;
  std::vector<const char*> pile;  // bottom first
  const char* tookByOther;
  const char* tookByComputer;
  const char* threwByOther;
  const char* threwByComputer;
  // What the computer should read.
  const char* otherHolds;
  const char* otherRefused;
};

TEST(Reading, TheOtherHandByEliminationAndWhatItLetGo) {
  const Seen rows[] = {
      {"both passed on the 7D; the other seat threw JC onto it", "AS 2S 3S 4H 5H 6H 9C 9D 9H 8C",
       {"7D", "JC"}, "", "", "JC", "", "", "7D JC"},
      {"the computer took the 7D, threw 3C, which the other seat took; the other threw JC, the "
       "computer took it and threw the 7D onto the empty pile",
       "AS 2S 3S 4H 5H 6H 9C 9D 9H JC", {"7D"}, "3C", "7D JC", "JC", "3C 7D", "3C", "JC"},
  };
  for (const Seen& row : rows) {
    SCOPED_TRACE(row.what);
    model::SeatView view;
    view.seat = model::kComputer;
    view.own = Mask(row.own);
    for (const char* card : row.pile) view.pile[static_cast<size_t>(view.pileSize++)] = Id(card);
    view.passedFirstCard[model::kHuman] = true;
    view.tookFromPile = {Mask(row.tookByOther), Mask(row.tookByComputer)};
    view.threw = {Mask(row.threwByOther), Mask(row.threwByComputer)};
    view.otherCount = 10;
    const opponent::Reading reading = opponent::Read(view, true);
    EXPECT_EQ(reading.otherHolds, Mask(row.otherHolds));
    EXPECT_EQ(reading.otherRefused, Mask(row.otherRefused));
    EXPECT_EQ(reading.otherUnknown, 10 - cardmask::Count(reading.otherHolds));
    const CardMask seen = view.own | Mask(row.otherHolds) | Mask(row.otherRefused) |
                          Mask(row.threwByComputer);
    EXPECT_EQ(reading.live, ((CardMask{1} << 52) - 1) & ~seen);
    // Without memory a card the other seat is known to hold still counts as one to draw.
    EXPECT_EQ(opponent::Read(view, false).live & Mask(row.otherHolds), Mask(row.otherHolds));
  }
}

}  // namespace
