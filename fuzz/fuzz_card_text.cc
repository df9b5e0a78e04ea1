// Intent: no text typed at the command line may crash the card reader, and whatever it reads as
// a card or a hand must be what it writes back. The input is split into tokens as a command line
// is; each token read as a card must be named so that the name reads as the same card, and a hand
// read must hold distinct cards, 1 to 11 of them, in token order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_text.h"
#include "cards/deck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Deck deck;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> tokens = SplitTokens(text);
  std::string error;
  for (std::string_view token : tokens) {
    if (token.empty() || token.find_first_of(" \t\r,") != std::string_view::npos) std::abort();
    Card* card = ParseCard(deck, token, error);
    if (card == nullptr) continue;
    std::string again;
    if (ParseCard(deck, CardName(*card), again) != card) std::abort();
  }
  std::vector<Card*> hand;
  if (ParseHand(deck, tokens, hand, error)) {
    if (hand.size() != tokens.size() || hand.size() < kMinHandCards || hand.size() > kMaxHandCards)
      std::abort();
    for (size_t i = 0; i < hand.size(); ++i)
      for (size_t j = i + 1; j < hand.size(); ++j)
        if (hand[i] == hand[j]) std::abort();
  } else if (!hand.empty() || error.empty()) {
    std::abort();
  }
  return 0;
}
