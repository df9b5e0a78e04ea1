// The Expert: its guesses agree with all the seat has seen, it is legal through every phase of
// whole hands, it takes the card that goes gin and then goes gin, and a seed fixes its choice.
#include <gtest/gtest.h>

#include "model/game.h"
#include "model_deals.h"
#include "opponent/expert.h"
#include "opponent/expert_playout.h"
#include "opponent/expert_sample.h"

namespace {

using model::ActionKind;
using model::Hand;
using model::Phase;
using model_test::Describe;

opponent::GameSituation SituationOf(const model::Game& game) {
  opponent::GameSituation situation;
  situation.scores = {game.score(0), game.score(1)};
  return situation;
}

// The Expert plays seat 1 against the playout policy; every choice must be legal where it is
// made, and every guess behind it must show the seat exactly what it sees.
TEST(Expert, LegalInEveryPhaseAndGuessesMatchTheView) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    model::Game game(seed);
    for (int32_t hands = 0; hands < 2 && !game.Over(); ++hands) {
      game.NewHand();
      while (game.hand().phase() != Phase::Ended) {
        const Hand& hand = game.hand();
        const model::SeatView view = model::ViewOf(hand, hand.toAct());
        if (hand.toAct() != model::kComputer) {
          game.Apply(opponent::PlayoutChoice(hand));
          continue;
        }
        const opponent::HiddenCards hidden(view);
        opponent::SeededRandom random(seed);
        for (int32_t guess = 0; guess < 4; ++guess) {
          const Hand guessed = hidden.Guess(random);
          ASSERT_EQ(model::ViewOf(guessed, view.seat), view);
          EXPECT_EQ(guessed.handOf(0) & hand.tookFromPile(0) & ~hand.threw(0),
                    hand.handOf(0) & hand.tookFromPile(0) & ~hand.threw(0))
              << "the other seat keeps the pile cards it took";
        }
        const model::Action action = opponent::ChooseExpert(view, SituationOf(game), seed);
        ASSERT_TRUE(game.Apply(action)) << Describe(action) << " not among "
                                        << Describe(hand.LegalActions());
      }
    }
  }
}

// 3S 4S 5S, 7H 7C 7D, 9D TD JD and a king: the face-up 6S, offered to `seat` first, leaves only
// the king to throw.
Hand GinOffered(int32_t seat) {
  const char* gin = "3S 4S 5S 7H 7C 7D 9D TD JD KC";
  const char* other = "2H 8S QC 4D 6C AH JS 9H 3D KH";
  Hand hand;
  hand.Deal(model_test::Arranged({seat == 0 ? gin : other, seat == 0 ? other : gin, "6S"}, seat),
            seat);
  return hand;
}

TEST(Expert, TakesTheCardThatGoesGinAndGoesGin) {
  for (const int32_t seat : {0, 1}) {
    Hand hand = GinOffered(seat);
    for (uint64_t seed : {1u, 2u, 3u}) {
      const model::Action take = opponent::ChooseExpert(model::ViewOf(hand, seat), {}, seed);
      EXPECT_EQ(take.kind, ActionKind::TakeOffer) << "seat " << seat << " seed " << seed;
    }
    ASSERT_TRUE(hand.Apply({ActionKind::TakeOffer}));
    EXPECT_EQ(opponent::ChooseExpert(model::ViewOf(hand, seat), {}, 1).kind, ActionKind::Gin);
  }
}

TEST(Expert, SameSeedSameChoice) {
  // A throw from a full hand, where many actions are close: the choice is the seed's alone.
  model::Game game(5);
  game.NewHand();
  while (game.hand().phase() != Phase::Discard) game.Apply(opponent::PlayoutChoice(game.hand()));
  const model::SeatView view = model::ViewOf(game.hand(), game.hand().toAct());
  for (uint64_t seed : {1u, 99u}) {
    EXPECT_EQ(opponent::ChooseExpert(view, SituationOf(game), seed),
              opponent::ChooseExpert(view, SituationOf(game), seed));
  }
}

}  // namespace
