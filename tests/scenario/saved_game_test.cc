// The game in progress kept at every move: taken up at each phase of a hand, it reads back as the
// hand stood (both seats' views, the stock's order, the ending) with the same seed for the next
// choice; a store whose game cannot be played on reads as no game.
#include "table/saved_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_file.h"
#include "engine/random.h"
#include "engine/store.h"
#include "model/seat_view.h"
#include "table/autoplayer.h"
#include "table/kept_game.h"
#include "scenario_play.h"
#include "scratch_folder.h"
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

// A game begun with its table keeping it in `kept`, the autoplayer in the human's seat; the
// computer at `strength` (as `play --level` sets it), or from the record.
struct TableKeepingGame {
  explicit TableKeepingGame(std::optional<opponent::Strength> strength = std::nullopt)
      : rig(1080, 2340, 0, 0, strength) {
    engine::Seed(11);
    rig.desk.KeepGameIn(&kept);
    rig.StartGame();
  }
  engine::MemoryStore kept;
  TableRig rig;
  AutoPlayer player{rig.host.GetWorld(), rig.desk, rig.table.controls};
};

TEST(SavedGame, EachPhaseOfAHandReadsBackAsItStood) {
  TableKeepingGame kept_;
  TableRig& rig = kept_.rig;
  const engine::MemoryStore& kept = kept_.kept;
  AutoPlayer& player = kept_.player;
  bool checked[4] = {};
  // Through the first hands of a game, until every phase has been read back at least once.
  PlayOn(rig, player, [&] {
    const model::Hand& hand = rig.desk.hand();
    // Before the first deal, and between a hand's end and the next deal, the store keeps the
    // hand just played.
    if (rig.desk.StockCount() < model::kDeckSize) {
      const size_t phase = static_cast<size_t>(hand.phase());
      SCOPED_TRACE("phase " + std::to_string(phase) + " at " + std::to_string(rig.host.Time()));
      SavedGame game;
      model::Hand read;
      EXPECT_TRUE(ReadSavedGame(kept, game, read));
      ExpectSameHand(read, hand);
      if (hand.phase() != model::Phase::Ended) {
        EXPECT_EQ(GameDesk::SeedOf(read, game.scores), rig.desk.ChoiceSeed());
      }
      EXPECT_EQ(game.playCount, rig.desk.PlayCount());
      checked[phase] = true;
    }
    return (checked[0] && checked[1] && checked[2] && checked[3]) ||
           rig.table.sheet->handsRecorded >= 6;
  });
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
      {"a discard's place off any pile", "saved_move_0", 44542 * 512 + 64},
      {"a card twice in the deck", "saved_deck_1", 0},
      {"a seat that does not exist", "saved_first", 2},
      {"a game of an older version", "saved_version", 1},
      {"a computer the table cannot name", "saved_name", 10},
      {"a level that does not exist", "saved_level", 5},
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

// The moments of a hand a game is taken up at: each phase with each seat to act, and the hand's
// end (the sheet on the screen). The computer is offered the face-up card only when the human
// passes it, which the deal need not make the autoplayer do.
struct Moment {
  const char* name;
  model::Phase phase;
  int32_t toAct;  // -1: either seat
  bool always;
};
constexpr Moment kMoments[] = {
    {"the face-up card offered to the player", model::Phase::Offer, GameDesk::Myself, true},
    {"the face-up card offered to the computer", model::Phase::Offer, GameDesk::Opponent, false},
    {"the player to draw", model::Phase::Draw, GameDesk::Myself, true},
    {"the computer to draw", model::Phase::Draw, GameDesk::Opponent, true},
    {"the player to discard", model::Phase::Discard, GameDesk::Myself, true},
    {"the computer to discard", model::Phase::Discard, GameDesk::Opponent, true},
    {"the hand ended, its sheet showing", model::Phase::Ended, -1, true},
};

void TakenUpAtEachMomentPlaysOn(const std::optional<opponent::Strength>& strength) {
  TableKeepingGame kept_(strength);
  TableRig& whole = kept_.rig;
  const engine::MemoryStore& kept = kept_.kept;
  AutoPlayer& player = kept_.player;
  // The whole hand, with the game as kept at the first time of each moment.
  std::optional<std::pair<SavedGame, model::Hand>> taken[std::size(kMoments)];
  PlayOn(whole, player, [&] {
    const model::Hand& hand = whole.desk.hand();
    for (size_t i = 0; i < std::size(kMoments); ++i) {
      const Moment& m = kMoments[i];
      if (taken[i] || whole.desk.StockCount() == model::kDeckSize || hand.phase() != m.phase ||
          (m.toAct >= 0 && hand.toAct() != m.toAct))
        continue;
      SavedGame game;
      model::Hand read;
      EXPECT_TRUE(ReadSavedGame(kept, game, read)) << m.name;
      taken[i].emplace(game, read);
    }
    return whole.table.sheet->handsRecorded > 0;
  });
  const model::HandResult expected = whole.desk.result();
  const model::Hand played = whole.desk.hand();
  ASSERT_GE(expected.winner, 0) << "the deal makes a hand that someone wins";

  for (size_t i = 0; i < std::size(kMoments); ++i) {
    SCOPED_TRACE(kMoments[i].name);
    if (!taken[i]) {
      EXPECT_FALSE(kMoments[i].always) << "the hand never came to it";
      continue;
    }
    const auto& [game, hand] = *taken[i];
    TableRig resumed(1080, 2340, 0, 0, strength);
    // A record that has grown since: from it the table would choose the strongest band.
    resumed.settings.Set(Setting::RecordGamePlayed, 10);
    resumed.settings.Set(Setting::RecordHandsPlayed, 40);
    resumed.settings.Set(Setting::RecordGameWon, 8);
    resumed.HoldTable();
    resumed.desk.Resume(game, hand);
    EXPECT_EQ(resumed.desk.ComputerStrength(), whole.desk.ComputerStrength());
    if (hand.phase() == model::Phase::Ended) {
      // The hand is over: its points are counted, on the sheet too, and the next hand, shuffled
      // afresh, is dealt to its loser.
      EXPECT_EQ(resumed.desk.Score(expected.winner), expected.points);
      EXPECT_EQ(resumed.table.sheet->Scores(), whole.table.sheet->Scores());
      EXPECT_EQ(resumed.desk.First(), 1 - expected.winner);
      EXPECT_TRUE(resumed.RunUntil([&] { return resumed.TimeOf({{"name", "SendCard"}}) >= 0; }, 2));
      EXPECT_EQ(resumed.desk.PlayCount(), game.playCount + 1);
      model::DeckOrder dealt{};
      for (size_t c = 0; c < dealt.size(); ++c) dealt[c] = model::IdOf(*resumed.desk.Deck()[c]);
      EXPECT_NE(dealt, game.order) << "the hand played is dealt again";
      continue;
    }
    ExpectSameHand(resumed.desk.hand(), hand);
    AutoPlayer on(resumed.host.GetWorld(), resumed.desk, resumed.table.controls);
    PlayOn(resumed, on, [&] { return resumed.table.sheet->handsRecorded > 0; });
    ExpectSameHand(resumed.desk.hand(), played);
    EXPECT_EQ(resumed.table.sheet->Scores(), whole.table.sheet->Scores());
  }
}

TEST(SavedGame, AHandThatEndsTheGameLeavesNothingToContinue) {
  SavedGame game;
  model::Hand hand;
  {
    TableKeepingGame first;
    ASSERT_TRUE(first.rig.RunUntil([&] { return ReadSavedGame(first.kept, game, hand); }));
  }
  // Both seats one point short: whoever wins the hand wins the game.
  game.scores = {GameDesk::TargetScore - 1, GameDesk::TargetScore - 1};
  engine::MemoryStore kept;
  TableRig last;
  last.desk.KeepGameIn(&kept);
  last.HoldTable();
  last.desk.Resume(game, hand);
  EXPECT_TRUE(HoldsSavedGame(kept));
  AutoPlayer player(last.host.GetWorld(), last.desk, last.table.controls);
  PlayOn(last, player, [&] { return last.table.sheet->handsRecorded > 0; });
  ASSERT_GE(last.desk.result().winner, 0);
  EXPECT_FALSE(HoldsSavedGame(kept));
}

// Writes a game of one pass into the game file as the table would; whether it can be continued.
bool WriteOnePassGame(const std::filesystem::path& file) {
  std::unique_ptr<engine::FileStore> store = app::OpenGameStore(file);
  SavedGame game;
  game.order = model::FreshDeck();
  game.moves = {{model::ActionKind::PassOffer}};
  WriteSavedGame(*store, game);
  return KeptGame{store.get()}.CanContinue();
}

// A game file that reads as a store but holds a game that cannot be played on (here a move the
// rules refuse, written by hand) is set aside as an unreadable store is, and nothing is offered.
TEST(SavedGame, AFileWhoseGameCannotBePlayedOnIsSetAside) {
  const ScratchFolder folder("gin_kept_game");
  const std::filesystem::path file = folder.path / app::kGameFile;
  ASSERT_TRUE(WriteOnePassGame(file));
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const size_t at = text.find("saved_move_0 ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, text.find('\n', at) - at, "saved_move_0 448");
  std::ofstream(file) << text;
  std::unique_ptr<engine::FileStore> store = app::OpenGameStore(file);
  EXPECT_FALSE(KeptGame{store.get()}.CanContinue());
  EXPECT_TRUE(std::filesystem::exists(folder.path / "game.txt.corrupt-1"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A game an older version wrote is no game to offer, and no broken file either: it stays where
// it is, to be written over at the next deal.
TEST(SavedGame, AGameOfAnOlderVersionIsNoGameAndIsNotSetAside) {
  const ScratchFolder folder("gin_old_game");
  const std::filesystem::path file = folder.path / app::kGameFile;
  ASSERT_TRUE(WriteOnePassGame(file));
  engine::FileStore(file).SetInt("saved_version", 1);
  std::unique_ptr<engine::FileStore> store = app::OpenGameStore(file);
  EXPECT_FALSE(KeptGame{store.get()}.CanContinue());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "game.txt.corrupt-1"));
}

// Whether the computer plays from the record or at a fixed level (whose choices take chance from
// the table's seed), its choices after a resume are those it would have made, whatever the record
// says by then.
TEST(SavedGame, AHandTakenUpAtEachPhasePlaysOnAsItWouldHave) {
  const std::optional<opponent::Strength> kStrengths[] = {
      std::nullopt, opponent::Strength{opponent::Level::Easy, {}}};
  for (const std::optional<opponent::Strength>& strength : kStrengths) {
    SCOPED_TRACE(strength ? opponent::LevelName(strength->level) : "from the record");
    TakenUpAtEachMomentPlaysOn(strength);
  }
}

}  // namespace
