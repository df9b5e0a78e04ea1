// Intent: one way to turn a seed into well-spread bits, and one source of chance built on it, so
// every seed that this folder derives (a decision's, a game's, a chance's) and every draw made
// from it is a plain function of the numbers it comes from.
#pragma once

#include <cstdint>

namespace opponent {

// A 64-bit finaliser (SplitMix64's): nearby inputs give unrelated outputs.
constexpr uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A small, fast source of chance: one add and the mixer, far cheaper than a Mersenne twister's
// seeding, and the same seed gives the same draws on every platform.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next() { return Mix64(state_ += 0x9E3779B97F4A7C15ull); }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Uniform below n (n > 0).
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Unit() * n); }

 private:
  uint64_t state_;
};

}  // namespace opponent
