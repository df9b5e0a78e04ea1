// Hands written as text for the tests: "5S 6S 7S" gives the deck's cards in that order, and an
// arrangement reads back as "5S 6S 7S | KH" (groups in order, "-" for an empty group). The
// log's capture comes with it, as the card tests read what was logged.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_text.h"
#include "cards/deck.h"
#include "log_capture.h"

inline std::vector<Card*> Hand(Deck& deck, const std::string& text) {
  std::vector<Card*> hand;
  std::string error;
  const auto tokens = SplitTokens(text);
  if (!tokens.empty()) {
    EXPECT_TRUE(ParseHand(deck, tokens, hand, error)) << text << ": " << error;
  }
  return hand;
}

inline Card* One(Deck& deck, const std::string& name) { return Hand(deck, name).at(0); }

inline std::string GroupsText(const std::vector<std::vector<Card*>>& groups) {
  std::string text;
  for (const auto& group : groups) {
    if (!text.empty()) text += " | ";
    text += group.empty() ? "-" : GroupText(group);
  }
  return text;
}

