// The fixed levels: the figures each weighs, the pile card, the discard and the knock.
#include "opponent/levels.h"

#include "opponent/mix.h"
#include "opponent/reading.h"

namespace opponent {
namespace {

using cardmask::Bit;
using cardmask::Has;
using model::Action;
using model::ActionKind;
using model::CardId;

enum class Pickup : uint8_t {
  // Only a card that makes a meld with the deadwood as it lies.
  Loose,
  // A card that ends in a meld after the melds are arranged again.
  Melds,
};

enum class KnockWhen : uint8_t { AtOnce, Sound };

struct Style {
  bool remembers = false;
  // How much the draws to come count against the deadwood in hand.
  double drawWeight = 0;
  // Deadwood points a draw that would go gin is worth beyond its fall in deadwood.
  double ginBonus = 0;
  // Deadwood points that throwing a card the other seat surely wants costs.
  double dangerWeight = 0;
  Pickup pickup = Pickup::Loose;
  // Chances, out of 1, of overlooking a pile card that helps and of throwing the second-best card.
  double missPickup = 0;
  double keepWorse = 0;
  KnockWhen knock = KnockWhen::AtOnce;
};

Style StyleOf(Level level) {
  Style style;
  switch (level) {
    case Level::Easy:
      style.missPickup = 0.35;
      style.keepWorse = 0.3;
      break;
    case Level::Medium:
      style.drawWeight = 0.5;
      style.pickup = Pickup::Melds;
      break;
    default:
      style.remembers = true;
      style.drawWeight = 1;
      style.ginBonus = 4;
      style.dangerWeight = 2;
      style.pickup = Pickup::Melds;
      style.knock = KnockWhen::Sound;
      break;
  }
  return style;
}

// True with probability `p`. A chance of 0 draws nothing, so a level that never slips leaves
// the source as it was.
bool Happens(SeededRandom& random, double p) { return p > 0 && random.Unit() < p; }

class LevelPlayer {
 public:
  LevelPlayer(const model::SeatView& view, Level level, uint64_t seed)
      : view_(view), style_(StyleOf(level)), reading_(Read(view, style_.remembers)),
        random_(seed ^ view.own ^ static_cast<uint64_t>(view.pileSize) << 56) {}

  Action Choose() {
    switch (view_.phase) {
      case model::Phase::Offer:
        return {Takes() ? ActionKind::TakeOffer : ActionKind::PassOffer};
      case model::Phase::Draw:
        if (view_.pileTakeable && (view_.stockCount == 0 || Takes())) return {ActionKind::TakePile};
        return {ActionKind::DrawStock};
      case model::Phase::Discard: return EndTurn();
      case model::Phase::Ended: break;
    }
    return {};
  }

 private:
  // Lower is better: the deadwood of a hand of ten, less what the draws to come may take off it.
  double Worth(CardMask hand) const {
    const Shape shape = ShapeOf(hand);
    if (style_.drawWeight == 0) return shape.deadwood;
    return shape.deadwood -
           style_.drawWeight * DrawGain(hand, shape, reading_.live, style_.ginBonus);
  }

  double Cost(CardMask hand, CardId thrown) const {
    double cost = Worth(hand & ~Bit(thrown));
    if (style_.dangerWeight > 0) cost += style_.dangerWeight * Danger(thrown, reading_);
    return cost;
  }

  struct Throw {
    CardId card = model::kNoCard;
    double cost = 0;
  };

  // The best card of `throwable` to throw from `hand`; with `allowSlip`, sometimes the second
  // best, as a beginner would.
  Throw BestThrow(CardMask hand, CardMask throwable, bool allowSlip) {
    Throw best, second;
    for (CardMask left = throwable; left != 0; left &= left - 1) {
      const CardId card = static_cast<CardId>(cardmask::Lowest(left));
      const Throw option{card, Cost(hand, card)};
      if (best.card == model::kNoCard || option.cost < best.cost) {
        second = best;
        best = option;
      } else if (second.card == model::kNoCard || option.cost < second.cost) {
        second = option;
      }
    }
    if (allowSlip && second.card != model::kNoCard && Happens(random_, style_.keepWorse))
      return second;
    return best;
  }

  CardId Top() const { return view_.pile[static_cast<size_t>(view_.pileSize - 1)]; }

  bool Takes() {
    const CardId card = Top();
    const CardMask hand = view_.own | Bit(card);
    const model::TurnEnd taken = model::TurnEndOf(hand, card);
    // Not even a beginner passes up gin.
    if (taken.ending == model::Ending::Gin || taken.ending == model::Ending::BigGin) return true;
    bool takes = false;
    switch (style_.pickup) {
      case Pickup::Loose: {
        const CardMask loose = ShapeOf(view_.own).loose;
        const bool set = cardmask::Count(loose & cardmask::RankOf(card)) >= 2;
        const bool run = (Has(loose, card - 4) && (Has(loose, card - 8) || Has(loose, card + 4))) ||
                         (Has(loose, card + 4) && Has(loose, card + 8));
        takes = set || run;
        break;
      }
      case Pickup::Melds: {
        // A card that could only be thrown again at once is no help.
        if (taken.discardable == 0) break;
        const Throw thrown = BestThrow(hand, taken.discardable, false);
        const CardMask after = hand & ~Bit(thrown.card);
        const Shape shape = ShapeOf(after);
        takes = !Has(shape.loose, card) && shape.deadwood < ShapeOf(view_.own).deadwood;
        break;
      }
    }
    return takes && !Happens(random_, style_.missPickup);
  }

  // A knock now leaves `deadwood`; is it worth ending the hand on?
  bool Knocks(int32_t deadwood) const {
    if (style_.knock == KnockWhen::AtOnce) return true;
    // The other seat's deadwood falls as the hand goes on, and with it the knock that is safe:
    // early a knock at the limit is rarely undercut; late the other hand is close to done, and
    // only gin pays.
    const int32_t turns = view_.outCount[static_cast<size_t>(1 - view_.seat)];
    const int32_t limit = turns <= 2 ? 10 : turns <= 4 ? 6 : turns <= 8 ? 2 : 0;
    return deadwood <= limit;
  }

  Action EndTurn() {
    const model::TurnEnd turn = model::TurnEndOf(view_.own, view_.justTaken);
    if (turn.ending == model::Ending::BigGin) return {ActionKind::BigGin};
    if (turn.ending == model::Ending::Gin) return {ActionKind::Gin};
    if (turn.ending == model::Ending::Knock &&
        Knocks(turn.deadwood - ValueOf(turn.biggestDeadwood)))
      return {ActionKind::Knock};
    return {ActionKind::Discard, BestThrow(view_.own, turn.discardable, true).card};
  }

  const model::SeatView& view_;
  const Style style_;
  const Reading reading_;
  SeededRandom random_;
};

}  // namespace

Action ChooseAtLevel(const model::SeatView& view, const GameSituation& /*game*/, Level level,
                     uint64_t seed) {
  return LevelPlayer(view, level, seed).Choose();
}

}  // namespace opponent
