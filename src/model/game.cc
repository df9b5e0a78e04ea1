// The game over hands: shuffle, deal, score and who begins.
#include "model/game.h"

#include <span>

#include "cards/shuffle.h"

namespace model {

void Game::NewHand() {
  // The shuffle works on `order_` in place, which carries this hand's order into the next shuffle.
  ShuffleInPlace(std::span<CardId>(order_), random_);
  hand_.Deal(order_, first_);
  handsPlayed_ += 1;
}

bool Game::Apply(const Action& action) {
  // An ended hand accepts no action, so a repeated call stops here and cannot score the same hand
  // twice.
  if (!hand_.Apply(action)) return false;
  if (hand_.phase() == Phase::Ended) {
    const HandResult& result = hand_.result();
    if (result.winner >= 0) {
      scores_[result.winner] += result.points;
      first_ = 1 - result.winner;
    }
  }
  return true;
}

void Game::NewGame() {
  scores_ = {};
  handsPlayed_ = 0;
}

int32_t Game::Winner() const {
  // Reaching the target exactly is enough, and a score may pass it.
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (scores_[seat] >= kTargetScore) return seat;
  return -1;
}

}  // namespace model
