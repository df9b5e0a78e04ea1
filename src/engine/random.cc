// Our own mapping from the generator's 32-bit words to ranges, so a seeded run replays the same
// with any standard library (std::mt19937's sequence is fixed by the standard; the distributions
// are not).
#include "engine/random.h"

#include <cstdint>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling: only words below the largest multiple of `span` count, so every value is
  // equally likely.
  const uint64_t words = uint64_t{1} << 32;
  const uint64_t limit = words - words % span;
  uint64_t w;
  do {
    w = NextWord();
  } while (w >= limit);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(w % span));
}

float Random::Value() {
  // 24 bits (a float's precision) over 2^24 - 1 steps: 0 and 1 are both reachable.
  constexpr float kSteps = 16777215.0f;
  return static_cast<float>(NextWord() >> 8) / kSteps;
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float u = Value();
  if (u >= 1.0f) return maxInclusive;  // exact end, whatever the rounding below
  return minInclusive + (maxInclusive - minInclusive) * u;
}

Random& Random::Global() {
  static Random global([] {
    std::random_device entropy;
    return static_cast<uint32_t>(entropy());
  }());
  return global;
}

void Seed(uint32_t seed) { Random::Global().Seed(seed); }

}  // namespace engine
