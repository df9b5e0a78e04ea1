/*
 * Turns short text into cards, decks and actions for the model's tests, and turns cards and
 * actions back into text. Arranged builds a deck order from named cards, Play feeds a script to a
 * hand one action at a time, and Describe gives the words that tests compare. Misspelled cards and
 * words throw, so a typing slip in a test can't pass for an illegal move.
 */
#include "model_deals.h"

#include <stdexcept>
#include <vector>

#include "cards/card_text.h"

namespace model_test {

using model::Action;
using model::ActionKind;
using model::CardId;

CardId Id(std::string_view name) {
  // Static, so the deck is built once and the parsed card stays valid after the call.
  static Deck deck;
  std::string error;
  const Card* card = ParseCard(deck, name, error);
  if (card == nullptr) throw std::invalid_argument(error);
  return model::IdOf(*card);
}

CardMask Mask(std::string_view names) {
  CardMask mask = 0;
  for (std::string_view token : SplitTokens(names)) mask |= cardmask::Bit(Id(token));
  return mask;
}

std::string Name(CardId card) {
  static Deck deck;
  // An id counts suits fastest: 30 gives suit 30 % 4 + 1 = 3 and rank 30 / 4 + 1 = 8.
  return CardName(*deck.Find(static_cast<Card::CardType>(card % 4 + 1), card / 4 + 1));
}

// Fills the order from index 51 down, as dealing takes cards from the end. The hands alternate
// over 51 to 32, the face-up card is at 31 and the stock starts at 30. Each seat needs ten names,
// and a card may be named once only, so that the unnamed cards exactly fill the slots left.
model::DeckOrder Arranged(const Deal& deal, int32_t first) {
  const std::vector<std::string_view> seats[2] = {SplitTokens(deal.human),
                                                  SplitTokens(deal.computer)};
  model::DeckOrder order{};
  CardMask used = 0;
  int32_t top = model::kDeckSize - 1;
  const auto put = [&](std::string_view name) {
    order[static_cast<size_t>(top--)] = Id(name);
    used |= cardmask::Bit(Id(name));
  };
  for (size_t pair = 0; pair < 10; ++pair) {
    put(seats[first][pair]);
    put(seats[1 - first][pair]);
  }
  put(deal.faceUp);
  for (std::string_view name : SplitTokens(deal.stock)) put(name);
  for (CardId card : model::FreshDeck())
    if (!cardmask::Has(used, card)) order[static_cast<size_t>(top--)] = card;
  return order;
}

Action ActionNamed(std::string_view word) {
  if (word == "take") return {ActionKind::TakeOffer};
  if (word == "pass") return {ActionKind::PassOffer};
  if (word == "stock") return {ActionKind::DrawStock};
  if (word == "pile") return {ActionKind::TakePile};
  if (word == "knock") return {ActionKind::Knock};
  if (word == "gin") return {ActionKind::Gin};
  if (word == "big gin") return {ActionKind::BigGin};
  if (word.substr(0, 6) == "throw ") return {ActionKind::Discard, Id(word.substr(6))};
  throw std::invalid_argument(std::string(word));
}

std::string Describe(const Action& action) {
  switch (action.kind) {
    case ActionKind::TakeOffer: return "take";
    case ActionKind::PassOffer: return "pass";
    case ActionKind::DrawStock: return "stock";
    case ActionKind::TakePile: return "pile";
    case ActionKind::Discard: return "throw " + Name(action.card);
    case ActionKind::Knock: return "knock";
    case ActionKind::Gin: return "gin";
    case ActionKind::BigGin: return "big gin";
  }
  return "?";
}

// An empty list gives an empty string, which is what a finished hand is expected to show.
std::string Describe(const model::ActionList& list) {
  std::string text;
  for (const Action& action : list) text += (text.empty() ? "" : ", ") + Describe(action);
  return text;
}

// Actions before a refused one stay applied. Empty words are skipped, so an empty script succeeds
// and leaves the hand as dealt.
bool Play(model::Hand& hand, std::string_view script) {
  while (!script.empty()) {
    const size_t comma = script.find(',');
    // Without a comma find returns npos, and substr then takes the whole rest as the last word.
    std::string_view word = script.substr(0, comma);
    while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    if (!word.empty() && !hand.Apply(ActionNamed(word))) return false;
    script = comma == std::string_view::npos ? "" : script.substr(comma + 1);
  }
  return true;
}

}  // namespace model_test
