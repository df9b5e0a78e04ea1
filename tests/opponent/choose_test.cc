// Every strength through `Choose`: whole games of legal play, and the same choices from the same
// inputs whatever was asked before.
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

// Plays a whole game between two strengths and writes down every action; fails at the first
// choice that is not legal.
std::vector<Action> PlayGame(uint32_t seed, const Strength& human, const Strength& computer) {
  model::Game game(seed);
  std::vector<Action> actions;
  uint64_t decision = 0;
  while (!game.Over() && !::testing::Test::HasFatalFailure()) {
    game.NewHand();
    while (game.hand().phase() != model::Phase::Ended) {
      const int32_t seat = game.hand().toAct();
      const opponent::GameSituation situation{{game.score(0), game.score(1)}, 3};
      const Action action = opponent::Choose(model::ViewOf(game.hand(), seat), situation,
                                             seat == 0 ? human : computer, seed * 1000 + decision++);
      EXPECT_TRUE(game.hand().IsLegal(action))
          << opponent::StrengthName(seat == 0 ? human : computer) << " chose "
          << model_test::Describe(action) << " with " << model_test::Describe(game.hand().LegalActions());
      if (!game.Apply(action)) return actions;
      actions.push_back(action);
    }
    if (game.handsPlayed() > 200) {
      ADD_FAILURE() << "the game does not end";
      break;
    }
  }
  return actions;
}

TEST(Choose, EveryStrengthPlaysWholeGamesLegally) {
  uint32_t seed = 1;
  for (const Strength& human : kStrengths) {
    for (const Strength& computer : kStrengths) {
      SCOPED_TRACE(opponent::StrengthName(human) + " against " + opponent::StrengthName(computer));
      PlayGame(seed++, human, computer);
    }
  }
}

TEST(Choose, TheSameInputsGiveTheSameChoicesWhateverCameBefore) {
  for (const Strength& strength : kStrengths) {
    SCOPED_TRACE(opponent::StrengthName(strength));
    const Strength other{Level::Medium, {}};
    const std::vector<Action> first = PlayGame(5, strength, other);
    PlayGame(6, other, strength);
    EXPECT_EQ(PlayGame(5, strength, other), first);
  }
}

}  // namespace
