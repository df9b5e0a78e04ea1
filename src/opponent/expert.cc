// The Expert's search: guesses shared by every action (so the actions are compared on the same
// hands), playouts in rounds that halve the field of actions.
#include "opponent/expert.h"

#include <algorithm>
#include <vector>

#include "opponent/expert_playout.h"
#include "opponent/expert_sample.h"
#include "opponent/expert_value.h"

namespace opponent {
namespace {

using model::Action;
using model::ActionKind;

// Playouts for one decision: sized so that a decision stays well inside 50 ms on one core.
constexpr int32_t kPlayouts = 4000;

struct Candidate {
  Action action;
  // A take from the pile is judged with the throw that would follow it.
  Action then;
  bool hasThen = false;
  double worth = 0;
};

}  // namespace

model::Action ChooseExpert(const model::SeatView& view, const GameSituation& game, uint64_t seed) {
  const HiddenCards hidden(view);
  SeededRandom random(seed);

  // The legal actions are the view's, whichever guess asks.
  const model::Hand any = hidden.Guess(random);
  std::vector<Candidate> field;
  for (const Action& action : any.LegalActions()) {
    // Going out with nothing or one card left cannot be bettered by waiting.
    if (action.kind == ActionKind::Gin || action.kind == ActionKind::BigGin) return action;
    if (action.kind == ActionKind::TakeOffer || action.kind == ActionKind::TakePile) {
      // What may follow depends on the seat's own cards alone, so any guess tells it.
      model::Hand taken = any;
      taken.Apply(action);
      for (const Action& then : taken.LegalActions()) field.push_back({action, then, true, 0});
    } else {
      field.push_back({action, {}, false, 0});
    }
  }
  if (field.size() == 1) return field[0].action;

  int32_t rounds = 1;
  for (size_t n = field.size(); n > 2; n = (n + 1) / 2) ++rounds;
  const int32_t perRound = kPlayouts / rounds;
  size_t alive = field.size();
  // Every action still in the field has been played out on the same `tried` guesses, so their
  // summed worths compare as their means do, and no guess need be kept once played.
  int32_t tried = 0;
  for (int32_t round = 0; round < rounds; ++round) {
    const int32_t upTo = tried + std::max<int32_t>(1, perRound / static_cast<int32_t>(alive));
    for (; tried < upTo; ++tried) {
      const model::Hand guess = hidden.Guess(random);
      for (size_t c = 0; c < alive; ++c) {
        Candidate& candidate = field[c];
        model::Hand hand = guess;
        hand.Apply(candidate.action);
        if (candidate.hasThen) hand.Apply(candidate.then);
        PlayOut(hand);
        candidate.worth += HandWorth(hand.result(), view.seat, game.scores);
      }
    }
    // Best first; equal worths keep the order of the legal actions.
    std::stable_sort(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(alive),
                     [](const Candidate& a, const Candidate& b) { return a.worth > b.worth; });
    alive = std::max<size_t>(1, (alive + 1) / 2);
  }
  return field[0].action;
}

}  // namespace opponent
