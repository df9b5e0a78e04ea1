#include "table/hint.h"

#include "model/seat_view.h"

namespace hint {

namespace {
// The Expert's samples are seeded alike for every ask: the same hand gets the same hint.
constexpr uint64_t kSeed = 1;
}  // namespace

std::optional<model::Action> HumanMove(const model::Hand& hand,
                                       const opponent::GameSituation& game) {
  const model::Phase phase = hand.phase();
  if (hand.toAct() != model::kHuman || phase == model::Phase::Ended) return std::nullopt;
  return opponent::Choose(model::ViewOf(hand, model::kHuman), game,
                          opponent::Strength{opponent::Level::Expert, {}}, kSeed);
}

}  // namespace hint
