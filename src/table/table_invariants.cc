#include "table/table_invariants.h"

#include <array>
#include <cstdint>
#include <span>

#include "cards/card_text.h"
#include "table/game_desk.h"

namespace {

// Card keys run 5..56; a place per key, "" for none yet.
using Places = std::array<const char*, 64>;

std::string Put(Places& places, const Card* card, const char* place) {
  const char*& slot = places[static_cast<size_t>(card->GetScore())];
  if (slot != nullptr) return "card " + CardName(*card) + " is in " + slot + " and in " + place;
  slot = place;
  return {};
}

// Card keys run 5..56: one bit per card. Adds the cards to `seen`; false when one was there.
template <typename Cards>
bool Mark(uint64_t& seen, const Cards& cards) {
  uint64_t twice = 0;  // without a branch per card: the sound case is the one that runs
  for (const Card* card : cards) {
    const uint64_t bit = uint64_t{1} << card->GetScore();
    twice |= seen & bit;
    seen |= bit;
  }
  return twice == 0;
}

// The slow look that names the fault, once the quick one has found there is one.
std::string NameMisplacedCard(const GameDesk& desk) {
  Places places{};
  std::string fault;
  for (int32_t i = 0; i < desk.StockCount() && fault.empty(); ++i)
    fault = Put(places, desk.Deck()[static_cast<size_t>(i)], "the stock");
  for (int32_t i = 0; i < desk.PileCount() && fault.empty(); ++i)
    fault = Put(places, desk.PileCard(i), "the discard pile");
  static const char* const kHands[] = {"the human's hand", "the computer's hand"};
  for (int32_t seat = GameDesk::Myself; seat <= GameDesk::Opponent; ++seat)
    for (const Card* card : desk.Seat(seat).handCard)
      if (fault.empty()) fault = Put(places, card, kHands[seat]);
  if (!fault.empty()) return fault;
  for (const Card* card : desk.Deck())
    if (places[static_cast<size_t>(card->GetScore())] == nullptr)
      return "card " + CardName(*card) + " is nowhere";
  return "a card is misplaced";
}

}  // namespace

// Run after every frame of a simulation, so the sound case costs a few bit operations per card.
std::string CheckTable(const GameDesk& desk) {
  if (desk.Deck().size() != 52) return "the deck holds " + std::to_string(desk.Deck().size());
  const int32_t stockCount = desk.StockCount();
  if (stockCount < 0 || stockCount > 52)
    return "the stock counts " + std::to_string(stockCount) + " cards";
  static const char* const kHands[] = {"the human's hand", "the computer's hand"};
  for (int32_t seat = GameDesk::Myself; seat <= GameDesk::Opponent; ++seat) {
    const size_t n = desk.Seat(seat).handCard.size();
    if (n > 11 || (stockCount <= 32 && n < 10))
      return std::string(kHands[seat]) + " holds " + std::to_string(n) + " cards";
  }
  uint64_t seen = 0;
  const std::span<Card* const> stock(desk.Deck().data(), static_cast<size_t>(stockCount));
  bool sound = Mark(seen, stock);
  // The stock is the deck's first part: its keys are the deck's too, and only the rest of the
  // deck is read again for the deck's own keys.
  uint64_t deck = seen;
  Mark(deck, std::span<Card* const>(desk.Deck()).subspan(stock.size()));
  for (int32_t i = 0; i < desk.PileCount(); ++i)
    sound = sound && Mark(seen, std::array{desk.PileCard(i)});
  for (int32_t seat = GameDesk::Myself; seat <= GameDesk::Opponent; ++seat)
    sound = sound && Mark(seen, desk.Seat(seat).handCard);
  if (sound && seen == deck) return {};
  return NameMisplacedCard(desk);
}

std::string TableWatch::Check(const GameDesk& desk) {
  Look look;
  look.stockCount = desk.StockCount();
  look.pileCount = desk.PileCount();
  // A count out of the deck's range is the fault CheckTable names; no top is read past it.
  const bool stockInDeck =
      look.stockCount > 0 && look.stockCount <= static_cast<int32_t>(desk.Deck().size());
  look.stockTop = stockInDeck ? desk.StockTop() : nullptr;
  look.pileTop = look.pileCount > 0 ? desk.PileCard(look.pileCount - 1) : nullptr;
  for (int32_t seat = GameDesk::Myself; seat <= GameDesk::Opponent; ++seat)
    look.handSizes[seat] = desk.Seat(seat).handCard.size();
  if (look == last_) return {};
  last_ = look;
  return CheckTable(desk);
}

std::string ScoresAddUp(const GameDesk& desk, const std::vector<int32_t>& scoreList) {
  int32_t human = 0, computer = 0;
  for (const int32_t entry : scoreList) {
    if (entry > 0) {
      human += entry;
    } else {
      computer -= entry;
    }
  }
  const int32_t humanPoints = desk.Seat(GameDesk::Myself).winPoint;
  const int32_t computerPoints = desk.Seat(GameDesk::Opponent).winPoint;
  if (human == humanPoints && computer == computerPoints) return {};
  return "game points " + std::to_string(humanPoints) + ":" + std::to_string(computerPoints) +
         " but the score sheet adds up to " + std::to_string(human) + ":" +
         std::to_string(computer);
}
