// A game taken up again on a new game screen, as the start menu's Continue does it: the table shows
// it as the player left it (faces, the computer's name, the scores) and the computer plays on as
// it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/store.h"
#include "presentation/card_sprite.h"
#include "table/autoplayer.h"
#include "table/kept_game.h"
#include "scenario_play.h"
#include "table_rig.h"

namespace {

const CardSprite& SpriteOf(TableRig& rig, const Card* card) {
  // The table's node holds one sprite per card, in the deck's order.
  const auto index = std::find(rig.cards.begin(), rig.cards.end(), card) - rig.cards.begin();
  return static_cast<const CardSprite&>(
      *rig.host.GetWorld().Root().Find("Cards")->Children()[static_cast<size_t>(index)]);
}

// Whether the frame draws the card's face (true) or its back (false).
bool DrawnFaceUp(TableRig& rig, const Card* card) {
  const CardSprite& sprite = SpriteOf(rig, card);
  const engine::DrawList& list = rig.host.GetWorld().BuildDrawList();
  const bool front = list.FindSprite(sprite.front) != nullptr;
  EXPECT_NE(front, list.FindSprite(sprite.back) != nullptr);
  return front;
}

// Where each card of the two hands and the pile lies, how it is turned in the table's plane,
// and which lies over which, by card.
struct SeenCard {
  model::CardId card;
  engine::Vec3 at;
  float tilt;
  int order;
};
std::vector<SeenCard> TableAsSeen(TableRig& rig) {
  std::vector<Card*> shown = rig.desk.PileCards();
  for (int32_t seat : {GameDesk::Myself, GameDesk::Opponent})
    for (Card* card : rig.desk.Seat(seat).handCard) shown.push_back(card);
  std::vector<SeenCard> seen;
  for (const Card* card : shown) {
    const CardSprite& sprite = SpriteOf(rig, card);
    seen.push_back({model::IdOf(*card), sprite.LocalPosition(), sprite.LocalEuler().z,
                    sprite.order});
  }
  std::sort(seen.begin(), seen.end(),
            [](const SeenCard& a, const SeenCard& b) { return a.card < b.card; });
  return seen;
}

// Tilts compared as turns: 357 and -3 are the same.
bool SameTilt(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d < 1e-3f || d > 360 - 1e-3f;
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
  std::vector<int32_t> sheet;
  opponent::Strength strength;
  std::vector<SeenCard> table;
  {
    engine::Seed(11);
    TableRig left;
    left.desk.KeepGameIn(&store);
    left.StartGame();
    AutoPlayer player(left.host.GetWorld(), left.desk, left.table.controls);
    // Into the second hand, so there are scores to keep, and on to a turn with a card taken and
    // discards on the pile.
    PlayOn(left, player, [&] {
      return left.desk.PlayCount() == 2 && left.desk.hand().phase() == model::Phase::Discard &&
             left.desk.ToAct() == GameDesk::Myself && left.desk.PileCount() >= 3;
    });
    name = left.desk.Seat(GameDesk::Opponent).name;
    sheet = left.table.sheet->Scores();
    // The player looks at the hand for a while before the game goes.
    left.Run(2);
    table = TableAsSeen(left);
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
  EXPECT_EQ(rig.table.sheet->Scores(), sheet);
  const std::vector<SeenCard> seen = TableAsSeen(rig);
  ASSERT_EQ(seen.size(), table.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("card " + std::to_string(seen[i].card));
    EXPECT_EQ(seen[i].card, table[i].card);
    // A card the hint shakes may stand a little above its slot.
    EXPECT_NEAR(seen[i].at.x, table[i].at.x, 1e-3);
    EXPECT_NEAR(seen[i].at.y, table[i].at.y, 0.15);
    EXPECT_TRUE(SameTilt(seen[i].tilt, table[i].tilt)) << seen[i].tilt << " " << table[i].tilt;
    EXPECT_EQ(seen[i].order, table[i].order);
  }
  for (int32_t seat : {GameDesk::Myself, GameDesk::Opponent}) {
    EXPECT_EQ(rig.desk.Score(seat), scores[static_cast<size_t>(seat)]) << "seat " << seat;
    for (const Card* card : rig.desk.Seat(seat).handCard)
      EXPECT_EQ(DrawnFaceUp(rig, card), seat == GameDesk::Myself)
          << "seat " << seat << " card " << static_cast<int>(model::IdOf(*card));
  }
  for (const Card* card : rig.desk.PileCards()) EXPECT_TRUE(DrawnFaceUp(rig, card));
}

}  // namespace
