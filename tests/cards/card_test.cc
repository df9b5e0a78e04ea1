/*
 * Checks the numeric key and deadwood of a deck's cards, then the text layer that turns names into
 * cards and back. Lines pass through SplitTokens into ParseHand, single tokens straight into
 * ParseCard. Failures are judged by the result together with the error string the caller supplies.
 */
#include <gtest/gtest.h>

#include <set>

#include "cards/card_text.h"
#include "cards/deck.h"
#include "test_hands.h"

TEST(Card, KeyAndDeadwoodOfEveryCard) {
  Deck deck;
  std::set<int32_t> keys;
  for (const Card& card : deck.Cards()) {
    EXPECT_EQ(card.GetScore(), card.color + 4 * card.value);
    EXPECT_EQ(card.GetDeadwook(), card.value < 10 ? card.value : 10);
    keys.insert(card.GetScore());
  }
  // 52 distinct keys running from 5 to 56 leave no gap, so each key stands for one card: 7C is 3 +
  // 4 * 7 = 31.
  EXPECT_EQ(keys.size(), 52u);
  EXPECT_EQ(*keys.begin(), 5);
  EXPECT_EQ(*keys.rbegin(), 56);

  EXPECT_EQ(One(deck, "AS")->GetScore(), 5);
  EXPECT_EQ(One(deck, "AS")->GetDeadwook(), 1);
  EXPECT_EQ(One(deck, "KD")->GetScore(), 56);
  EXPECT_EQ(One(deck, "KD")->GetDeadwook(), 10);
  // Within a rank: Spade, Heart, Club, Diamond; then the next rank.
  EXPECT_LT(One(deck, "7H")->GetScore(), One(deck, "7C")->GetScore());
  EXPECT_LT(One(deck, "7C")->GetScore(), One(deck, "8S")->GetScore());
}

TEST(CardText, ReadsEveryCardBackFromItsName) {
  Deck deck;
  std::string error;
  for (Card& card : deck.Cards()) {
    // Compares addresses, so the parser must return the deck's own card, not an equal copy.
    EXPECT_EQ(ParseCard(deck, CardName(card), error), &card) << CardName(card);
  }
}

TEST(CardText, AcceptsTenAndAnyCase) {
  Deck deck;
  std::string error;
  EXPECT_EQ(ParseCard(deck, "10h", error), deck.Find(Card::Heart, 10));
  EXPECT_EQ(ParseCard(deck, "tH", error), deck.Find(Card::Heart, 10));
  EXPECT_EQ(ParseCard(deck, "qd", error), deck.Find(Card::Diamond, 12));
  EXPECT_EQ(CardName(*deck.Find(Card::Club, 10)), "TC");
}

TEST(CardText, RejectsBadTokensNamingThem) {
  Deck deck;
  // An ace is spelled A, never 1, and a trailing space is not trimmed.
  for (const char* token : {"", "S", "5", "1S", "11S", "5X", "ZZ", "AS ", "5SS", "0D"}) {
    std::string error;
    EXPECT_EQ(ParseCard(deck, token, error), nullptr) << token;
    EXPECT_NE(error.find(std::string("\"") + token + "\""), std::string::npos) << error;
  }
}

TEST(CardText, HandErrorsNameTheCause) {
  Deck deck;
  struct Case {
    const char* line;
    const char* message;
  };
  // Duplicates are found by card, not spelling, and a twelfth card is refused.
  for (const Case& c : {Case{"5S 6S 5S", "card \"5S\" appears twice"},
                        Case{"5S 5s", "card \"5s\" appears twice"},
                        Case{"", "no cards"},
                        Case{"AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS", "from \"QS\""},
                        Case{"5S XX 6S", "unknown card \"XX\""}}) {
    std::vector<Card*> hand;
    std::string error;
    EXPECT_FALSE(ParseHand(deck, SplitTokens(c.line), hand, error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // A failure leaves no partial hand, even when 5S parsed before XX.
    EXPECT_TRUE(hand.empty());
  }
  // Runs of separators and a trailing space yield no empty tokens.
  EXPECT_EQ(SplitTokens("5S,6S\t 7S ").size(), 3u);
}
