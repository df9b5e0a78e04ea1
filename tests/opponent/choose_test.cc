// Every strength through `Choose`: legal play from either seat against every strength, and the
// same choices from the same inputs whatever was asked before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game.h"
#include "model/seat_view.h"
#include "model_deals.h"
#include "opponent/opponent.h"

namespace {

using model::Action;
using model::ActionKind;
using opponent::Level;
using opponent::Strength;

const Strength kStrengths[] = {
    {Level::Easy, {}},  {Level::Medium, {}},          {Level::Hard, {}},
    {Level::Expert, {}}, {Level::Adaptive, {0, 0}}, {Level::Adaptive, {4, 6}},
    {Level::Adaptive, {8, 8}},
};

// Plays `hands` hands of a game between two strengths (fewer if the game ends first) and writes
// down every action; fails at the first choice that is not legal.
std::vector<Action> Play(uint32_t seed, int32_t hands, const Strength& human,
                         const Strength& computer) {
  model::Game game(seed);
  std::vector<Action> actions;
  uint64_t decision = 0;
  while (!game.Over() && game.handsPlayed() < hands && !::testing::Test::HasFatalFailure()) {
    game.NewHand();
    while (game.hand().phase() != model::Phase::Ended) {
      const int32_t seat = game.hand().toAct();
      const Strength& strength = seat == 0 ? human : computer;
      const opponent::GameSituation situation{{game.score(0), game.score(1)}, 3};
      const Action action = opponent::Choose(model::ViewOf(game.hand(), seat), situation, strength,
                                             seed * 1000 + decision++);
      EXPECT_TRUE(game.hand().IsLegal(action))
          << opponent::StrengthName(strength) << " chose " << model_test::Describe(action)
          << " with " << model_test::Describe(game.hand().LegalActions());
      if (!game.Apply(action)) return actions;
      actions.push_back(action);
    }
  }
  return actions;
}

// Every pair of strengths, each from both seats, over a whole game; the Expert, whose search takes
// its time, one hand from each seat against Medium.
TEST(Choose, EveryStrengthPlaysLegally) {
  const Strength medium{Level::Medium, {}};
  uint32_t seed = 1;
  for (const Strength& human : kStrengths) {
    for (const Strength& computer : kStrengths) {
      const bool searching = human.level == Level::Expert || computer.level == Level::Expert;
      if (searching && !(human == medium || computer == medium)) continue;
      SCOPED_TRACE(opponent::StrengthName(human) + " against " + opponent::StrengthName(computer));
      // One hand can end as soon as its second action (the face-up card taken, then gin).
      EXPECT_GE(Play(seed++, searching ? 1 : 1000, human, computer).size(), searching ? 2u : 11u);
    }
  }
}

TEST(Choose, TheSameInputsGiveTheSameChoicesWhateverCameBefore) {
  const Strength other{Level::Medium, {}};
  for (const Strength& strength : kStrengths) {
    SCOPED_TRACE(opponent::StrengthName(strength));
    const std::vector<Action> first = Play(5, 1, strength, other);
    Play(6, 1, other, strength);
    EXPECT_EQ(Play(5, 1, strength, other), first);
  }
}

}  // namespace
