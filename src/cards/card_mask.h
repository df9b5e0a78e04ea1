// Intent: treat a group of distinct cards as one 52-bit word, so that the meld search and the
// computer's decisions work on bits instead of lists.
//
// Bit k is the card whose key GetScore() is k + 5. So ascending bits are ascending keys (the sort
// order of the game), the four cards of one rank are the nibble 4 * (rank - 1) .. + 3 (Spade,
// Heart, Club, Diamond), and the same-suit card one rank up is 4 bits higher. Ranks do not wrap:
// no shift joins the king to the ace. A mask is always read in ascending bit order, which is the
// order of a sorted group.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#include "cards/card.h"

using CardMask = uint64_t;

namespace cardmask {

constexpr int32_t kBits = 52;
// The lowest bit of every rank's nibble.
constexpr CardMask kRankLow = 0x1111111111111ull;

constexpr int32_t BitOf(const Card& card) { return card.GetScore() - 5; }
constexpr CardMask Bit(int32_t k) { return CardMask{1} << k; }
constexpr CardMask RankOf(int32_t k) { return CardMask{0xF} << (k & ~3); }
constexpr bool Has(CardMask mask, int32_t k) { return k >= 0 && k < kBits && (mask >> k & 1); }
inline int32_t Count(CardMask mask) { return std::popcount(mask); }
inline int32_t Lowest(CardMask mask) { return std::countr_zero(mask); }

inline CardMask Of(std::span<Card* const> cards) {
  CardMask mask = 0;
  for (const Card* card : cards) mask |= Bit(BitOf(*card));
  return mask;
}

namespace detail {
// Cards whose deadwood value min(rank, 10) has bit j set.
constexpr CardMask WeightBit(int32_t j) {
  CardMask mask = 0;
  for (int32_t k = 0; k < kBits; ++k) {
    if ((std::min(k / 4 + 1, 10) >> j) & 1) mask |= Bit(k);
  }
  return mask;
}
}  // namespace detail

// Deadwood points of the cards, summed bit-slice by bit-slice of their values.
inline int32_t Points(CardMask mask) {
  return Count(mask & detail::WeightBit(0)) + 2 * Count(mask & detail::WeightBit(1)) +
         4 * Count(mask & detail::WeightBit(2)) + 8 * Count(mask & detail::WeightBit(3));
}

// Cards of `mask` in a rank of which `mask` holds three or four.
inline CardMask SetMembers(CardMask mask) {
  const CardMask b0 = mask & kRankLow, b1 = mask >> 1 & kRankLow;
  const CardMask b2 = mask >> 2 & kRankLow, b3 = mask >> 3 & kRankLow;
  const CardMask three = (b0 & b1 & (b2 | b3)) | (b2 & b3 & (b0 | b1));
  return three * 0xF & mask;
}

// Cards of `mask` that begin three consecutive cards of their suit in `mask`.
inline CardMask RunStarts(CardMask mask) { return mask & mask >> 4 & mask >> 8; }

inline CardMask RunMembers(CardMask mask) {
  const CardMask starts = RunStarts(mask);
  return starts | starts << 4 | starts << 8;
}

// Cards of `mask` that no set or run within `mask` can take: deadwood in every arrangement.
inline CardMask Unmeldable(CardMask mask) { return mask & ~(SetMembers(mask) | RunMembers(mask)); }

// The sorted group is a set: three or more cards, all of one rank.
inline bool IsSuit(CardMask group) {
  return Count(group) >= 3 && (group & ~RankOf(Lowest(group))) == 0;
}

// The sorted group is a run: three or more cards of one suit, each one rank above the last.
inline bool IsRank(CardMask group) {
  if (Count(group) < 3) return false;
  CardMask chain = 0;
  for (int32_t k = Lowest(group); Has(group, k); k += 4) chain |= Bit(k);
  return chain == group;
}

// Prospect of a sorted group minus its points. Same-rank pairs are counted over the whole group
// in key order, so the best pair score is the best one reached along the way; a same-suit
// neighbour (+1.5) or gap card (+0.5) anywhere counts once.
inline float MaxCardScore(CardMask group) {
  const float points = static_cast<float>(Points(group));
  if (IsSuit(group) || IsRank(group)) return -points;
  int32_t pairs = 0;
  float best = 0.0f;
  for (CardMask left = group; left != 0; left &= left - 1) {
    const int32_t k = Lowest(left);
    pairs += Count(group & RankOf(k) & ~((Bit(k) << 1) - 1));
    const float pairScore = pairs == 1 ? 1.5f : pairs == 2 ? 2.5f : pairs == 3 ? 4.0f : 0.0f;
    best = std::max(best, pairScore);
  }
  const float runScore = ((group & group >> 4) != 0 ? 1.5f : 0.0f) +
                         ((group & group >> 8) != 0 ? 0.5f : 0.0f);
  return std::max(best, runScore) - points;
}

}  // namespace cardmask
