// How fast the game arranges a hand and the computer decides. Reports nanoseconds per call of
// GetBestCardSorting over 100,000 random 10- and 11-card hands (fixed seed), over the slowest
// hands we have found (four of a kind inside long runs, many overlapping melds), and per
// NeedPass and GetOutCard decision. The counters are checksums of the play over each set of hands
// (total deadwood, passes, keys of the discards): any change of an arrangement or a decision
// shows in them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "cards/deck.h"
#include "cards/player.h"

namespace {

constexpr size_t kHands = 100000;

Deck& TheDeck() {
  static Deck deck;
  return deck;
}

// Fixed-seed hands, dealt as the table deals: the first `size` cards of a shuffled deck.
std::vector<std::vector<Card*>> RandomHands(size_t size, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<Card*> deck;
  for (Card& card : TheDeck().Cards()) deck.push_back(&card);
  std::vector<std::vector<Card*>> hands(kHands);
  for (auto& hand : hands) {
    for (size_t i = 0; i < size; ++i) std::swap(deck[i], deck[i + random() % (deck.size() - i)]);
    hand.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
  }
  return hands;
}

// Found by climbing from dense hands towards the longest evaluation.
std::vector<std::vector<Card*>> SlowestHands() {
  const char* texts[] = {
      "AS AC AD 2S 2C 2D 3S 3H 3C 3D QH", "7S 8S 8D 9S 9H 9D TH TC TD JH JD",
      "3S 3H 3C 3D 4S 4C 5S 5C 5D 6D 7D", "9S 9H 9C TS JS QS QC QD KS KH KC",
      "3S 3H 3C 3D 4S 4D 5S 5C 5D 6C 7C", "5H 5C 6S 6C 6D 8S 9S 9C 9D TC JC",
      "9S 9H 9C 9D TC TD JC JD QS QH QC", "6S 6C 6D 7S 7C 7D 8S 8H 8C 8D 9C",
      "9D TD JS JC JD QS QH QC KH KC KD", "2S 3S 4S 4H 4C 5H 5C 5D 6H 6C 6D"};
  std::vector<std::vector<Card*>> hands;
  for (const char* text : texts) {
    std::vector<Card*> hand;
    std::string error;
    ParseHand(TheDeck(), SplitTokens(text), hand, error);
    hands.push_back(hand);
  }
  return hands;
}

void Arrange(benchmark::State& state, const std::vector<std::vector<Card*>>& hands) {
  Player seat;
  int64_t deadwood = 0;
  for (const auto& hand : hands) {
    seat.GetBestCardSorting(hand);
    deadwood += seat.curDeadwook;
  }
  size_t next = 0;
  for (auto _ : state) {
    seat.GetBestCardSorting(hands[next]);
    benchmark::DoNotOptimize(seat.curDeadwook);
    if (++next == hands.size()) next = 0;
  }
  state.counters["deadwood"] = static_cast<double>(deadwood);
}

void BM_GetBestCardSorting_Random10(benchmark::State& state) {
  static const auto hands = RandomHands(10, 10);
  Arrange(state, hands);
}

void BM_GetBestCardSorting_Random11(benchmark::State& state) {
  static const auto hands = RandomHands(11, 11);
  Arrange(state, hands);
}

void BM_GetBestCardSorting_Slowest(benchmark::State& state) {
  static const auto hands = SlowestHands();
  Arrange(state, hands);
}

// Seats evaluated beforehand, so that only the decision is timed. With 11 cards only hands that
// are asked for a discard in play (no gin, no big gin) are kept.
constexpr size_t kSeats = 4096;

// A seat is neither copied nor moved (refreshes scheduled for it refer to it), hence the pointers.
std::vector<std::unique_ptr<Player>> EvaluatedSeats(size_t size, uint64_t seed) {
  const auto hands = RandomHands(size, seed);
  std::vector<std::unique_ptr<Player>> seats;
  for (size_t i = 0; seats.size() < kSeats; ++i) {
    auto seat = std::make_unique<Player>();
    seat->handCard = hands[i];
    seat->AIScore = static_cast<float>(i % 5) * 2;
    seat->GetBestCardSorting(seat->handCard);
    if (size == 11 && (seat->CanBigGin() || seat->CanGin())) continue;
    seats.push_back(std::move(seat));
  }
  return seats;
}

void BM_NeedPass(benchmark::State& state) {
  // Ten cards in hand; the offered card is the next one of the same shuffle.
  static const auto seats = EvaluatedSeats(10, 21);
  static const auto offers = RandomHands(11, 21);
  int64_t passes = 0;
  for (size_t i = 0; i < kSeats; ++i) passes += seats[i]->NeedPass(offers[i][10]);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(seats[next]->NeedPass(offers[next][10]));
    if (++next == kSeats) next = 0;
  }
  state.counters["passes"] = static_cast<double>(passes);
}

void BM_GetOutCard(benchmark::State& state) {
  static const auto seats = EvaluatedSeats(11, 31);
  int64_t keys = 0;
  for (const auto& seat : seats) keys += seat->GetOutCard()->GetScore();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(seats[next]->GetOutCard());
    if (++next == kSeats) next = 0;
  }
  state.counters["keys"] = static_cast<double>(keys);
}

}  // namespace

BENCHMARK(BM_GetBestCardSorting_Random10);
BENCHMARK(BM_GetBestCardSorting_Random11);
BENCHMARK(BM_GetBestCardSorting_Slowest);
BENCHMARK(BM_NeedPass);
BENCHMARK(BM_GetOutCard);

BENCHMARK_MAIN();
