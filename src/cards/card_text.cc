/*
 * Turns cards into short text or JSON, and typed text back into pointers to a deck's own cards. A
 * typed line is cut by SplitTokens, then ParseHand looks up each token through ParseCard and
 * rejects repeats. Both directions share the same two letter tables, and a failed read explains
 * itself in `error`, which a successful one leaves untouched.
 */
#include "cards/card_text.h"

#include <cctype>

#include "cards/player.h"
#include "engine/quote.h"

namespace {
// Position carries the meaning: index + 1 is the rank, so T at 9 is 10, and the suit letters must
// keep the order of CardType.
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "SHCD";
}  // namespace

// Needs a real card: rank 1..13 and suit Spade..Diamond, since neither index is checked.
std::string CardName(const Card& card) {
  return {kRanks[card.value - 1], kSuits[card.color - Card::Spade]};
}

Card* ParseCard(Deck& deck, std::string_view token, std::string& error) {
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  // The last character is the suit and the rest the rank: "10h" splits into "10" and 'h', while
  // "5" leaves an empty rank and is refused.
  std::string_view rank = token.substr(0, token.empty() ? 0 : token.size() - 1);
  const size_t rankAt = rank.size() == 1 ? kRanks.find(upper(rank[0]))
                        : rank == "10"   ? kRanks.find('T')
                                         : std::string_view::npos;
  const size_t suitAt = token.empty() ? std::string_view::npos : kSuits.find(upper(token.back()));
  if (rankAt == std::string_view::npos || suitAt == std::string_view::npos) {
    error = "unknown card " + engine::Quote(token) +
            " (a card is a rank A 2-9 T J Q K then a suit S H C D, as in 5S or TH)";
    return nullptr;
  }
  return deck.Find(static_cast<Card::CardType>(Card::Spade + suitAt),
                   static_cast<int32_t>(rankAt) + 1);
}

bool ParseHand(Deck& deck, const std::vector<std::string_view>& tokens, std::vector<Card*>& hand,
               std::string& error) {
  hand.clear();
  if (tokens.size() < kMinHandCards) {
    error = "no cards: a hand holds 1 to 11";
    return false;
  }
  // The message quotes the first surplus token, the twelfth, at index 11.
  if (tokens.size() > kMaxHandCards) {
    error = "too many cards: " + std::to_string(tokens.size()) + " given, from " +
            engine::Quote(tokens[kMaxHandCards]) + " on; a hand holds at most 11";
    return false;
  }
  for (std::string_view token : tokens) {
    Card* card = ParseCard(deck, token, error);
    if (card == nullptr) break;
    for (const Card* held : hand) {
      // Comparing pointers is enough because the deck has one object per card, so "TH" and "10h"
      // clash. Nulling `card` carries the failure past the inner loop.
      if (held == card) {
        error = "card " + engine::Quote(token) + " appears twice";
        card = nullptr;
        break;
      }
    }
    if (card == nullptr) break;
    hand.push_back(card);
  }
  // A shorter hand means the loop stopped early. At least one token was given, so a hand that is
  // not empty is complete.
  if (hand.size() != tokens.size()) hand.clear();
  return !hand.empty();
}

// The tokens are views into `line`, whose text must outlive them.
std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r,", at);
    if (start == std::string_view::npos) break;
    // With no separator left the search gives npos, the largest size_t, so min picks the end of
    // the line.
    const size_t end = std::min(line.find_first_of(" \t\r,", start), line.size());
    tokens.push_back(line.substr(start, end - start));
    at = end;
  }
  return tokens;
}

nlohmann::ordered_json CardJson(const Card* card) {
  return card == nullptr ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(CardName(*card));
}

nlohmann::ordered_json GroupsJson(const std::vector<std::vector<Card*>>& groups) {
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  for (const std::vector<Card*>& group : groups) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const Card* card : group) names.push_back(CardName(*card));
    json.push_back(std::move(names));
  }
  return json;
}

std::string GroupText(const std::vector<Card*>& group) {
  std::string text;
  for (const Card* card : group) {
    if (!text.empty()) text += ' ';
    text += CardName(*card);
  }
  return text;
}

std::string ArrangementText(const std::vector<std::vector<Card*>>& groups, int32_t deadwood) {
  std::string text;
  for (size_t g = 0; g < groups.size(); ++g) {
    const std::vector<Card*>& group = groups[g];
    const bool meld = Player::IsMeld(group);
    // Only the last group can be deadwood; earlier ones are bracketed whatever they hold. A last
    // group that is empty or a meld falls through to "deadwood none".
    if (g + 1 < groups.size() || meld) {
      text += '[';
      text += GroupText(group);
      text += "] ";
    } else if (!group.empty()) {
      text += "deadwood " + GroupText(group) + " = " + std::to_string(deadwood);
      return text;
    }
  }
  return text + "deadwood none = " + std::to_string(deadwood);
}
