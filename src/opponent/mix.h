// Intent: one way to turn a seed into well-spread bits, so every seed that this folder derives
// (a decision's, a game's, a chance's) is a plain function of the numbers it comes from.
#pragma once

#include <cstdint>

namespace opponent {

// A 64-bit finaliser (SplitMix64's): nearby inputs give unrelated outputs.
constexpr uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace opponent
