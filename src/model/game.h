// Intent: a game as the table plays it, hand after hand, with no time in it: the shuffle from a
// seeded source, the scores, who begins each hand and when the game is over.
//
// Rules kept:
// - The deck keeps its order from hand to hand and each hand's shuffle starts from it (the
//   table's own shuffle, cards/shuffle.h), so the same seed deals the same game.
// - The human's seat begins the first hand; the loser of a scored hand begins the next; a drawn
//   hand leaves the beginner as it was, and so does a new game.
// - A hand's points go to its winner alone, added the moment the hand ends. The game is over
//   once a seat has reached the target; only one seat can, as a hand scores for one seat.
// Copying a Game forks it, its source of chance included.
#pragma once

#include <array>
#include <cstdint>

#include "engine/random.h"
#include "model/hand.h"

namespace model {

class Game {
 public:
  static constexpr int32_t kTargetScore = 100;

  explicit Game(uint32_t seed) : random_(seed), order_(FreshDeck()) {}

  // Shuffles and deals the next hand; the caller starts a new game first once this one is over.
  void NewHand();
  // Applies an action to the hand in play and scores the hand when it ends it.
  bool Apply(const Action& action);
  // Both scores back to 0 for the next game; the beginner stays.
  void NewGame();

  const Hand& hand() const { return hand_; }
  int32_t score(int32_t seat) const { return scores_[seat]; }
  int32_t first() const { return first_; }
  int32_t handsPlayed() const { return handsPlayed_; }
  bool Over() const { return Winner() >= 0; }
  // The seat that reached the target, or -1.
  int32_t Winner() const;

 private:
  engine::Random random_;
  DeckOrder order_;
  Hand hand_;
  std::array<int32_t, kSeats> scores_{};
  int32_t first_ = kHuman;
  int32_t handsPlayed_ = 0;
};

}  // namespace model
