// Whole games with both seats at fixed levels: the computer through the table, the human through
// the autoplayer, each asking `opponent::Choose` at every decision. The games finish sound, every
// move the computer makes is the one Choose names for its view and the table's seed, and the same
// deal plays the same game again (the choices read nothing but the game's state).
#include <gtest/gtest.h>

#include <string>

#include "engine/random.h"
#include "model/seat_view.h"
#include "opponent/opponent.h"
#include "table/autoplayer.h"
#include "table_rig.h"

namespace {

using model::ActionKind;

struct LevelGame {
  LevelGame(uint32_t seed, opponent::Level computer, opponent::Level human)
      : strength{computer, {}}, rig(1080, 2340, 0, 0, strength) {
    engine::Seed(seed);
    rig.host.GetWorld().Calls().SetObserver(
        [this](const engine::Node& owner, const std::string& name) { BeforeCall(owner, name); });
    player = std::make_unique<AutoPlayer>(rig.host.GetWorld(), rig.desk, rig.table.controls);
    player->SetStrength({human, {}});
    player->playAgain = false;
  }

  // Runs one game to its end; the trace of it.
  std::string Play() {
    rig.StartGame();
    while (rig.table.sheet->gamesRecorded < 1 && !::testing::Test::HasFailure()) {
      if (player->Act()) {
        rig.Step();
      } else if (!rig.host.AdvanceToNextEvent()) {
        ADD_FAILURE() << "the game stopped with nothing due";
        break;
      }
      AfterFrame();
      EXPECT_EQ(player->stuck, "");
      if (!player->stuck.empty()) break;
    }
    return rig.traceText.str();
  }

  // The computer's decisions are made by the steps about to run: the answer to the offer (asked
  // one second before), the draw and the end of the turn.
  void BeforeCall(const engine::Node& owner, const std::string& name) {
    if (&owner != &rig.desk || rig.desk.ToAct() != GameDesk::Opponent) return;
    if (name == "ReadyToActive" || name == "ReadyToOutCard") {
      expected = opponent::Choose(model::ViewOf(rig.desk.hand(), model::kComputer),
                                  rig.desk.Situation(), strength, rig.desk.ChoiceSeed());
      pending = true;
    }
  }

  void AfterFrame() {
    if (!pending) return;
    pending = false;
    const model::Hand& hand = rig.desk.hand();
    const model::Ending ending = hand.result().ending;
    switch (expected.kind) {
      case ActionKind::DrawStock:
      case ActionKind::TakePile:
        EXPECT_EQ(hand.justTaken() != model::kNoCard, expected.kind == ActionKind::TakePile);
        break;
      case ActionKind::Knock:
        EXPECT_EQ(ending, model::Ending::Knock);
        break;
      case ActionKind::Gin:
        EXPECT_EQ(ending, model::Ending::Gin);
        break;
      case ActionKind::BigGin:
        EXPECT_EQ(ending, model::Ending::BigGin);
        break;
      default:
        ASSERT_NE(rig.desk.PileTop(), nullptr);
        EXPECT_EQ(model::IdOf(*rig.desk.PileTop()), expected.card);
        break;
    }
    checked += 1;
  }

  opponent::Strength strength;
  TableRig rig;
  std::unique_ptr<AutoPlayer> player;
  model::Action expected;
  bool pending = false;
  int checked = 0;
};

TEST(LevelPlay, FixedLevelsPlayWholeGamesAsChooseSaysAndReplay) {
  struct Pairing {
    opponent::Level computer, human;
  };
  const Pairing pairings[] = {{opponent::Level::Easy, opponent::Level::Hard},
                              {opponent::Level::Hard, opponent::Level::Medium}};
  uint32_t seed = 5;
  for (const Pairing& p : pairings) {
    SCOPED_TRACE(std::string(opponent::LevelName(p.computer)) + " against " +
                 opponent::LevelName(p.human));
    LevelGame game(seed, p.computer, p.human);
    const std::string trace = game.Play();
    EXPECT_EQ(game.rig.table.sheet->gamesRecorded, 1);
    EXPECT_GT(game.checked, 20);
    EXPECT_NE(trace.find(std::string("\"event\":\"SetAI\",\"level\":\"") +
                         opponent::LevelName(p.computer) + "\""),
              std::string::npos);
    LevelGame again(seed, p.computer, p.human);
    EXPECT_EQ(again.Play(), trace);
    ++seed;
  }
}

}  // namespace
