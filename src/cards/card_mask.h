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

inline int32_t Count(CardMask mask) {
#if defined(__POPCNT__) || defined(__wasm__)
  return std::popcount(mask);
#else
  // Without the instruction, g++ calls into its runtime library; this is several times cheaper.
  mask -= mask >> 1 & 0x5555555555555555ull;
  mask = (mask & 0x3333333333333333ull) + (mask >> 2 & 0x3333333333333333ull);
  mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int32_t>(mask * 0x0101010101010101ull >> 56);
#endif
}
inline int32_t Lowest(CardMask mask) { return std::countr_zero(mask); }

inline CardMask Of(std::span<Card* const> cards) {
  CardMask mask = 0;
  for (const Card* card : cards) mask |= Bit(BitOf(*card));
  return mask;
}

namespace detail {
// The nibbles of the ranks whose deadwood value min(rank, 10) has bit j set.
constexpr CardMask WeightBit(int32_t j) {
  CardMask mask = 0;
  for (int32_t rank = 1; rank <= 13; ++rank) {
    if ((std::min(rank, 10) >> j) & 1) mask |= CardMask{0xF} << 4 * (rank - 1);
  }
  return mask;
}

// Sum of the 4-bit fields of `fields` (each at most 4).
constexpr int32_t NibbleSum(CardMask fields) {
  const CardMask bytes = (fields & 0x0F0F0F0F0F0F0F0Full) + (fields >> 4 & 0x0F0F0F0F0F0F0F0Full);
  return static_cast<int32_t>(bytes * 0x0101010101010101ull >> 56);
}

// 6 in the nibble of every rank: added to per-rank counts, it sets bit 3 where a count is >= 2.
constexpr CardMask kSixPerRank = kRankLow * 6;
}  // namespace detail

// How many cards of each rank `mask` holds, in that rank's nibble.
constexpr CardMask PerRank(CardMask mask) {
  const CardMask pairs = mask - (mask >> 1 & 0x5555555555555555ull);
  return (pairs & 0x3333333333333333ull) + (pairs >> 2 & 0x3333333333333333ull);
}

// Deadwood points of per-rank counts, summed bit-slice by bit-slice of the ranks' values.
constexpr int32_t PointsOfRanks(CardMask perRank) {
  return detail::NibbleSum(perRank & detail::WeightBit(0)) +
         2 * detail::NibbleSum(perRank & detail::WeightBit(1)) +
         4 * detail::NibbleSum(perRank & detail::WeightBit(2)) +
         8 * detail::NibbleSum(perRank & detail::WeightBit(3));
}

constexpr int32_t Points(CardMask mask) { return PointsOfRanks(PerRank(mask)); }

// Cards of `mask` in a rank of which `mask` holds three or four.
constexpr CardMask SetMembers(CardMask mask) {
  const CardMask b0 = mask & kRankLow, b1 = mask >> 1 & kRankLow;
  const CardMask b2 = mask >> 2 & kRankLow, b3 = mask >> 3 & kRankLow;
  const CardMask three = (b0 & b1 & (b2 | b3)) | (b2 & b3 & (b0 | b1));
  return three * 0xF & mask;
}

// Cards of `mask` that begin three consecutive cards of their suit in `mask`.
constexpr CardMask RunStarts(CardMask mask) { return mask & mask >> 4 & mask >> 8; }

constexpr CardMask RunMembers(CardMask mask) {
  const CardMask starts = RunStarts(mask);
  return starts | starts << 4 | starts << 8;
}

// Cards of `mask` that no set or run within `mask` can take: deadwood in every arrangement.
constexpr CardMask Unmeldable(CardMask mask) {
  return mask & ~(SetMembers(mask) | RunMembers(mask));
}

// The sorted group is a set: three or four cards, all of one rank.
inline bool IsSuit(CardMask group) {
  if (group == 0) return false;
  const int32_t nibble = Lowest(group) & ~3;
  return (group >> nibble) <= 0xF && (PerRank(group) >> nibble) >= 3;
}

// The sorted group is a run: three or more cards of one suit, each one rank above the last. The
// group shifted down to its lowest card must read 0x1...1 (one bit per rank): exactly the
// numbers x for which 15x + 1 is a power of two.
inline bool IsRank(CardMask group) {
  if (group == 0) return false;
  const CardMask x = group >> Lowest(group);
  return x >= 0x111 && ((x * 15 + 1) & (x * 15)) == 0;
}

// Prospect of a sorted group minus its points (`points`, known to the caller). Same-rank pairs are counted card by card in key
// order and never reset, so the best pair score is the best one reached along the way; only ranks
// held twice or more move that count. A same-suit neighbour (+1.5) or gap card (+0.5) anywhere
// in the group counts once.
inline float MaxCardScore(CardMask group, int32_t points) {
  if (IsSuit(group) || IsRank(group)) return static_cast<float>(-points);
  const CardMask perRank = PerRank(group);
  int32_t pairs = 0;
  float best = 0.0f;
  for (CardMask multi = (perRank + detail::kSixPerRank) >> 3 & kRankLow; multi != 0;
       multi &= multi - 1) {
    const int32_t held = static_cast<int32_t>(perRank >> Lowest(multi) & 0xF);
    for (int32_t later = held - 1; later > 0; --later) {
      pairs += later;
      const float pairScore = pairs == 1 ? 1.5f : pairs == 2 ? 2.5f : pairs == 3 ? 4.0f : 0.0f;
      best = std::max(best, pairScore);
    }
  }
  const float runScore = ((group & group >> 4) != 0 ? 1.5f : 0.0f) +
                         ((group & group >> 8) != 0 ? 0.5f : 0.0f);
  return std::max(best, runScore) - static_cast<float>(points);
}

inline float MaxCardScore(CardMask group) { return MaxCardScore(group, Points(group)); }

}  // namespace cardmask
