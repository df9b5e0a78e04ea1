// Intent: the one shuffle of the game, so the table and the time-free model of a hand lay out
// the same deck from the same source.
//
// Rules kept: the deck is shuffled in place from its present order (each hand's shuffle starts
// from the last hand's order), drawing n words from `random` for n items: for k = 0 .. n-1 the
// item at a uniform index below n - k changes places with the item at n - 1 - k.
#pragma once

#include <span>
#include <utility>

#include "engine/random.h"

template <typename T>
void ShuffleInPlace(std::span<T> items, engine::Random& random) {
  const int n = static_cast<int>(items.size());
  for (int k = 0; k < n; ++k) {
    const int j = random.Range(0, n - k);
    std::swap(items[static_cast<size_t>(j)], items[static_cast<size_t>(n - 1 - k)]);
  }
}
