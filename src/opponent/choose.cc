// Every strength's choice goes through here: Adaptive to the table's own seat, the fixed levels
// to their own play.
#include "opponent/band.h"
#include "opponent/expert.h"
#include "opponent/levels.h"
#include "opponent/opponent.h"

namespace opponent {

model::Action Choose(const model::SeatView& view, const GameSituation& game,
                     const Strength& strength, uint64_t seed) {
  switch (strength.level) {
    case Level::Adaptive: return ChooseAtBand(view, game, strength.band);
    case Level::Expert: return ChooseExpert(view, game, seed);
    default: return ChooseAtLevel(view, game, strength.level, seed);
  }
}

}  // namespace opponent
