// A hand resumed from a seat's view and the true hidden cards is the same hand: at every step of
// random games it offers the same actions and, played on alike, ends with the same result.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "model/game.h"
#include "model/seat_view.h"
#include "model_deals.h"

namespace {

using model::Hand;
using model::Phase;

TEST(Resume, FromViewAndHiddenCardsPlaysOnAsTheHand) {
  engine::Random choice(11);
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    model::Game game(seed);
    while (!game.Over()) {
      game.NewHand();
      while (game.hand().phase() != Phase::Ended) {
        const Hand& hand = game.hand();
        const int32_t seat = hand.toAct();
        const Hand resumed = Hand::Resume(model::ViewOf(hand, seat), hand.handOf(1 - seat),
                                          hand.stock());
        EXPECT_EQ(model::ViewOf(resumed, seat), model::ViewOf(hand, seat));
        EXPECT_EQ(model_test::Describe(resumed.LegalActions()),
                  model_test::Describe(hand.LegalActions()));
        // Both played on with the same choices end alike.
        Hand a = hand, b = resumed;
        engine::Random on(seed);
        while (a.phase() != Phase::Ended && b.phase() != Phase::Ended) {
          const model::ActionList legal = a.LegalActions();
          const model::Action action = legal.items[static_cast<size_t>(on.Range(0, legal.size))];
          a.Apply(action);
          ASSERT_TRUE(b.Apply(action)) << model_test::Describe(action);
        }
        ASSERT_EQ(a.phase(), b.phase());
        EXPECT_EQ(a.result().points, b.result().points);
        EXPECT_EQ(a.result().winner, b.result().winner);
        EXPECT_EQ(a.result().ending, b.result().ending);
        const model::ActionList legal = hand.LegalActions();
        game.Apply(legal.items[static_cast<size_t>(choice.Range(0, legal.size))]);
      }
    }
  }
}

}  // namespace
