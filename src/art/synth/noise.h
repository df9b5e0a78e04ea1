// Intent: white noise that comes out the same on every build, so every clip made from it is
// reproducible byte for byte and a changed sound shows up as a changed file.
//
// Rules kept: a seed fully decides the sequence; values are uniform in [-1, 1).
#pragma once

#include <cstdint>

namespace art::synth {

class Noise {
 public:
  // A zero seed would stick at zero forever, so it is replaced by a fixed odd constant.
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

  float Next() {
    // xorshift32: tiny, fast, and plenty white for sound.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

}  // namespace art::synth
