// The game in progress kept at every move: taken up at each phase of a hand, it reads back as the
// hand stood (both seats' views, the stock's order, the ending) with the same seed for the next
// choice; a store whose game cannot be played on reads as no game.
#include "table/saved_game.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/store.h"
#include "model/seat_view.h"
#include "table/autoplayer.h"
#include "table_rig.h"

namespace {

void ExpectSameHand(const model::Hand& read, const model::Hand& table) {
  for (int32_t seat = 0; seat < model::kSeats; ++seat)
    EXPECT_TRUE(model::ViewOf(read, seat) == model::ViewOf(table, seat)) << "seat " << seat;
  ASSERT_EQ(read.stockCount(), table.stockCount());
  for (int32_t i = 0; i < read.stockCount(); ++i) EXPECT_EQ(read.stock()[i], table.stock()[i]);
  EXPECT_EQ(read.result().ending, table.result().ending);
  EXPECT_EQ(read.result().winner, table.result().winner);
  EXPECT_EQ(read.result().points, table.result().points);
}

TEST(SavedGame, EachPhaseOfAHandReadsBackAsItStood) {
  engine::MemoryStore kept;
  TableRig rig;
  rig.desk.KeepGameIn(&kept);
  rig.StartGame();
  AutoPlayer player(rig.host.GetWorld(), rig.desk, rig.table.controls);
  player.playAgain = false;
  bool checked[4] = {};
  // Through the first hands of a game, until every phase has been read back at least once.
  while (!(checked[0] && checked[1] && checked[2] && checked[3]) &&
         rig.table.sheet->handsRecorded < 6 && !::testing::Test::HasFailure()) {
    if (player.Act()) {
      rig.Step();
    } else {
      ASSERT_TRUE(rig.host.AdvanceToNextEvent());
    }
    const model::Hand& hand = rig.desk.hand();
    // Before the first deal, and between a hand's end and the next deal, the store keeps the
    // hand just played.
    if (rig.desk.StockCount() == model::kDeckSize) continue;
    const size_t phase = static_cast<size_t>(hand.phase());
    SCOPED_TRACE("phase " + std::to_string(phase) + " at " + std::to_string(rig.host.Time()));
    SavedGame game;
    model::Hand read;
    ASSERT_TRUE(ReadSavedGame(kept, game, read));
    ExpectSameHand(read, hand);
    if (hand.phase() != model::Phase::Ended) {
      EXPECT_EQ(GameDesk::SeedOf(read, game.scores), rig.desk.ChoiceSeed());
    }
    EXPECT_EQ(game.playCount, rig.desk.PlayCount());
    checked[phase] = true;
  }
  for (size_t phase = 0; phase < 4; ++phase) EXPECT_TRUE(checked[phase]) << phase;
}

struct Damage {
  const char* name;
  const char* key;
  int32_t value;
};

TEST(SavedGame, AGameThatCannotBePlayedOnReadsAsNone) {
  const Damage kDamage[] = {
      {"a move the hand refuses", "saved_move_0", 7 * 64},  // big gin at the offer
      {"a move of no kind", "saved_move_0", 9 * 64},
      {"a card twice in the deck", "saved_deck_1", 0},
      {"a seat that does not exist", "saved_first", 2},
      {"a game of another version", "saved_version", 2},
  };
  SavedGame game;
  game.order = model::FreshDeck();
  game.moves = {{model::ActionKind::PassOffer}};
  model::Hand hand;
  ASSERT_TRUE(game.Replay(hand));
  for (const Damage& d : kDamage) {
    SCOPED_TRACE(d.name);
    engine::MemoryStore store;
    WriteSavedGame(store, game);
    SavedGame read;
    model::Hand replayed;
    ASSERT_TRUE(ReadSavedGame(store, read, replayed));
    store.SetInt(d.key, d.value);
    read = {};
    EXPECT_FALSE(ReadSavedGame(store, read, replayed));
    EXPECT_TRUE(read.moves.empty());
  }
  engine::MemoryStore cleared;
  WriteSavedGame(cleared, game);
  ClearSavedGame(cleared);
  SavedGame read;
  model::Hand replayed;
  EXPECT_FALSE(ReadSavedGame(cleared, read, replayed));
}

}  // namespace
