// A game taken up again on a new game screen, as the start menu's Continue does it: the table shows
// it as the player left it (faces, the computer's name, the scores) and the computer plays on as
// it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/store.h"
#include "presentation/card_sprite.h"
#include "table/autoplayer.h"
#include "table/kept_game.h"
#include "table_rig.h"

namespace {

// Plays the human's seat until `stop` holds.
void PlayOn(TableRig& rig, AutoPlayer& player, const std::function<bool()>& stop) {
  while (!stop() && !::testing::Test::HasFailure()) {
    if (player.Act()) {
      rig.Step();
    } else {
      ASSERT_TRUE(rig.host.AdvanceToNextEvent());
    }
  }
}

// Whether the frame draws the card's face (true) or its back (false).
bool DrawnFaceUp(TableRig& rig, const Card* card) {
  // The table's node holds one sprite per card, in the deck's order.
  const auto index = std::find(rig.cards.begin(), rig.cards.end(), card) - rig.cards.begin();
  const auto& sprite = static_cast<const CardSprite&>(
      *rig.host.GetWorld().Root().Find("Cards")->Children()[static_cast<size_t>(index)]);
  const engine::DrawList& list = rig.host.GetWorld().BuildDrawList();
  const bool front = list.FindSprite(sprite.front) != nullptr;
  EXPECT_NE(front, list.FindSprite(sprite.back) != nullptr);
  return front;
}

// A table the start menu's Continue opened on `kept`, with the shuffle and the name drawn from
// another seed than the game it takes up had, and a record from which it would choose another
// band.
struct ContinuedTable {
  explicit ContinuedTable(engine::Store& store) : kept{&store, true} {
    engine::Seed(97);
    rig.settings.Set(Setting::RecordGamePlayed, 10);
    rig.settings.Set(Setting::RecordHandsPlayed, 40);
    rig.settings.Set(Setting::RecordGameWon, 8);
    rig.Scene().kept = &kept;
    rig.desk.KeepGameIn(&store);
    rig.RunUntil([&] { return rig.TimeOf({{"event", "call"}, {"name", "Resume"}}) >= 0; }, 1);
  }
  KeptGame kept;
  TableRig rig;
};

TEST(ContinuedGame, TheTableShowsTheHandAsThePlayerLeftIt) {
  engine::MemoryStore store;
  std::string name;
  std::array<int32_t, 2> scores{};
  std::vector<int32_t> hands;
  opponent::Strength strength;
  {
    engine::Seed(11);
    TableRig left;
    left.desk.KeepGameIn(&store);
    left.StartGame();
    AutoPlayer player(left.host.GetWorld(), left.desk, left.table.controls);
    // Into the second hand, so there are scores to keep, and on to a turn with a card taken.
    PlayOn(left, player, [&] {
      return left.desk.PlayCount() == 2 && left.desk.hand().phase() == model::Phase::Discard &&
             left.desk.ToAct() == GameDesk::Myself;
    });
    name = left.desk.Seat(GameDesk::Opponent).name;
    hands = left.table.sheet->Scores();
    strength = left.desk.ComputerStrength();
    scores = {left.desk.Score(GameDesk::Myself), left.desk.Score(GameDesk::Opponent)};
  }
  ASSERT_GT(scores[0] + scores[1], 0);

  ContinuedTable on(store);
  TableRig& rig = on.rig;
  rig.Run(2);
  EXPECT_EQ(rig.desk.Seat(GameDesk::Opponent).name, name);
  EXPECT_EQ(rig.desk.content().textOppponentName->Text(), name);
  EXPECT_EQ(rig.desk.ComputerStrength(), strength);
  EXPECT_EQ(rig.table.sheet->Scores(), hands);
  for (int32_t seat : {GameDesk::Myself, GameDesk::Opponent}) {
    EXPECT_EQ(rig.desk.Score(seat), scores[static_cast<size_t>(seat)]) << "seat " << seat;
    for (const Card* card : rig.desk.Seat(seat).handCard)
      EXPECT_EQ(DrawnFaceUp(rig, card), seat == GameDesk::Myself)
          << "seat " << seat << " card " << static_cast<int>(GameDesk::IdOf(*card));
  }
  for (const Card* card : rig.desk.PileCards()) EXPECT_TRUE(DrawnFaceUp(rig, card));
}

}  // namespace
