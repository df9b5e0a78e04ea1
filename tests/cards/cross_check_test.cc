// The game's evaluation against the literal reference (reference_seat.h) on many random hands:
// the same groups in the same order, the same deadwood, and the same decisions.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "cards/player.h"
#include "reference_seat.h"
#include "test_hands.h"

namespace {

// Draws `count` distinct cards from `pool`, shuffling the front of it.
std::vector<Card*> Draw(std::mt19937_64& random, std::vector<Card*>& pool, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    std::swap(pool[i], pool[i + random() % (pool.size() - i)]);
  }
  return {pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::vector<Card*> AllCards(Deck& deck) {
  std::vector<Card*> cards;
  for (Card& card : deck.Cards()) cards.push_back(&card);
  return cards;
}

// Only the cards of `ranks` consecutive ranks from a random start: hands full of overlapping
// sets and runs, where the order of the search decides the most.
std::vector<Card*> DensePool(Deck& deck, std::mt19937_64& random, int32_t ranks) {
  const int32_t low = 1 + static_cast<int32_t>(random() % (14 - ranks));
  std::vector<Card*> pool;
  for (Card& card : deck.Cards()) {
    if (card.value >= low && card.value < low + ranks) pool.push_back(&card);
  }
  return pool;
}

void ExpectSameEvaluation(Player& seat, reference::Seat& ref, const std::vector<Card*>& hand) {
  seat.GetBestCardSorting(hand);
  ref.GetBestCardSorting(hand);
  ASSERT_EQ(GroupsText(seat.myCard), GroupsText(ref.myCard)) << "hand " << GroupText(hand);
  ASSERT_EQ(seat.myCard, ref.myCard) << "hand " << GroupText(hand);
  ASSERT_EQ(seat.curDeadwook, ref.curDeadwook) << "hand " << GroupText(hand);
}

TEST(CrossCheck, RandomHandsOfEverySize) {
  Deck deck;
  Player seat;
  reference::Seat ref;
  std::mt19937_64 random(20240601);
  std::vector<Card*> pool = AllCards(deck);
  for (int round = 0; round < 20000; ++round) {
    const size_t size = round < 4000 ? 1 + round % 11 : 10 + round % 2;
    ExpectSameEvaluation(seat, ref, Draw(random, pool, size));
  }
}

TEST(CrossCheck, DenseHandsWithOverlappingMelds) {
  Deck deck;
  Player seat;
  reference::Seat ref;
  std::mt19937_64 random(77);
  for (int round = 0; round < 20000; ++round) {
    std::vector<Card*> pool = DensePool(deck, random, 3 + round % 4);
    const size_t size = std::min<size_t>(pool.size(), 8 + round % 4);
    ExpectSameEvaluation(seat, ref, Draw(random, pool, size));
  }
}

// Decisions on random hands: every level, with and without a card just taken.
TEST(CrossCheck, DecisionsMatchTheReference) {
  // Random hands reach states that play never asks about, and the game logs them.
  LogCapture log;
  Deck deck;
  Player seat;
  reference::Seat ref;
  std::mt19937_64 random(5);
  std::vector<Card*> pool = AllCards(deck);
  const float levels[] = {Setting::Level1, Setting::Level2, Setting::Level3, Setting::Level4,
                          Setting::Level5};
  for (int round = 0; round < 20000; ++round) {
    std::vector<Card*> dense = DensePool(deck, random, 5);
    std::vector<Card*> drawn = Draw(random, round % 2 == 0 ? pool : dense, 11);
    const Card* offered = drawn.back();
    drawn.pop_back();
    const bool discarding = round % 3 != 0;
    if (discarding) drawn.push_back(const_cast<Card*>(offered));
    for (Card* card : drawn) card->isJustGet = false;
    if (discarding && round % 2 == 0) drawn[random() % drawn.size()]->isJustGet = true;

    ExpectSameEvaluation(seat, ref, drawn);
    seat.handCard = ref.handCard = drawn;
    seat.AIScore = ref.AIScore = levels[round % 5];
    if (discarding) {
      ASSERT_EQ(seat.GetOutCard(), ref.GetOutCard()) << "hand " << GroupText(drawn);
    } else {
      ASSERT_EQ(seat.NeedPass(offered), ref.NeedPass(offered))
          << "hand " << GroupText(drawn) << " offered " << CardName(*offered);
    }
    ASSERT_EQ(Player::GetMaxCardScore(seat.myCard), reference::GetMaxCardScore(ref.myCard));
    for (Card* card : drawn) card->isJustGet = false;
  }
}

}  // namespace
