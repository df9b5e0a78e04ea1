// Intent: one source of chance for the whole game that replays the same on every platform when
// seeded.
//
// Rules kept: `Range(a, b)` over integers gives a..b-1 (b excluded; a >= b gives a); over floats
// a..b with both ends possible. The mapping from the generator's 32-bit words to ranges is our
// own (rejection sampling, not the standard library's distributions), so a seeded game replays the
// same with any standard library. The game never seeds the global source; only the command line
// does (`Seed`). Unseeded, it starts from the system's entropy.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed) : generator_(seed) {}
  void Seed(uint32_t seed) { generator_.seed(seed); }

  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0..1, both ends included
  uint32_t NextWord() { return static_cast<uint32_t>(generator_()); }

  static Random& Global();

 private:
  std::mt19937 generator_;
};

// Seeds the global source (the command line's `--seed`).
void Seed(uint32_t seed);

}  // namespace engine
