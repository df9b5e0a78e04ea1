// The hint's choice over whole hands: whenever the human is to act it is one of the human's legal
// actions, asked twice it is the same, and at any other moment there is none.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/game.h"
#include "table/hint.h"

namespace {

TEST(Hint, IsALegalMoveOfTheHumanWheneverTheHumanIsToActAndNoneOtherwise) {
  model::Game game(11);
  const opponent::Strength computer{opponent::Level::Medium, {}};
  int asked = 0;
  for (int hand = 0; hand < 2; ++hand) {
    game.NewHand();
    while (game.hand().phase() != model::Phase::Ended) {
      const model::Hand& now = game.hand();
      const opponent::GameSituation situation{{game.score(0), game.score(1)}, 3};
      const std::optional<model::Action> hint = hint::HumanMove(now, situation);
      if (now.toAct() != model::kHuman) {
        EXPECT_FALSE(hint.has_value());
        game.Apply(opponent::Choose(model::ViewOf(now, model::kComputer), situation, computer, 1));
        continue;
      }
      ASSERT_TRUE(hint.has_value());
      const model::ActionList legal = now.LegalActions();
      EXPECT_NE(std::find(legal.begin(), legal.end(), *hint), legal.end());
      EXPECT_EQ(hint::HumanMove(now, situation), hint) << "the same hand gives the same hint";
      ++asked;
      game.Apply(*hint);
    }
    EXPECT_FALSE(hint::HumanMove(game.hand(), {}).has_value()) << "none once the hand has ended";
  }
  EXPECT_GT(asked, 5);
}

}  // namespace
