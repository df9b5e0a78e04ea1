// The computer's choices at its strength: Adaptive through the seat's own decisions at its band,
// exactly as the table has always played; a fixed level through `opponent::Choose` on the
// computer's view of the model's hand, with a seed taken from the state of the game, so the same
// moment of the same game (a resumed hand too) always gets the same choice.
#include "table/game_desk.h"

namespace {

// FNV-1a over 64-bit words.
uint64_t Mix(uint64_t hash, uint64_t word) {
  for (int byte = 0; byte < 8; ++byte)
    hash = (hash ^ ((word >> (8 * byte)) & 0xff)) * 1099511628211ull;
  return hash;
}

}  // namespace

uint64_t GameDesk::SeedOf(const model::Hand& hand, const std::array<int32_t, 2>& scores) {
  uint64_t hash = 14695981039346656037ull;
  for (int32_t seat = Myself; seat <= Opponent; ++seat) {
    hash = Mix(hash, hand.handOf(seat));
    hash = Mix(hash, static_cast<uint64_t>(scores[static_cast<size_t>(seat)]));
  }
  hash = Mix(hash, static_cast<uint64_t>(hand.stockCount()));
  hash = Mix(hash, static_cast<uint64_t>(hand.pileSize()));
  hash = Mix(hash, static_cast<uint64_t>(hand.phase()));
  return Mix(hash, static_cast<uint64_t>(hand.toAct()));
}

model::Action GameDesk::ComputerChoice() const {
  const Player& computer = *players[Opponent];
  if (computer_.level != opponent::Level::Adaptive)
    return opponent::Choose(model::ViewOf(hand_, Opponent), Situation(), computer_, ChoiceSeed());
  switch (hand_.phase()) {
    case model::Phase::Offer:
      return {computer.NeedPass(PileTop()) ? model::ActionKind::PassOffer
                                           : model::ActionKind::TakeOffer};
    case model::Phase::Draw: {
      Card* pile = TakeablePile();
      return {pile != nullptr && computer.NeedCard(pile) ? model::ActionKind::TakePile
                                                         : model::ActionKind::DrawStock};
    }
    default:
      break;
  }
  const model::Ending offered = hand_.endingOffered();
  if (offered == model::Ending::BigGin) return {model::ActionKind::BigGin};
  if (offered == model::Ending::Gin) return {model::ActionKind::Gin};
  if (offered == model::Ending::Knock &&
      computer.NeedKnock(model::kKnockLimit, services.rules->minOutCount))
    return {model::ActionKind::Knock};
  const Card* card = computer.GetOutCard();
  return {model::ActionKind::Discard, card != nullptr ? model::IdOf(*card) : model::kNoCard};
}
