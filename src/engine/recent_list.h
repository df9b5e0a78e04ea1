// Intent: what a recording service remembers, kept to a bounded size, so a headless run of any
// length (a thousand-game `sim`) stays flat in memory while a test still reads back all that a
// short scene did.
//
// Rules kept: the list holds at least the newest `keep` items, in the order they came, and never
// more than twice that; the oldest go in one batch once it is full, so adding costs no more than a
// constant on average.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentList {
 public:
  explicit RecentList(size_t keep) : keep_(keep) {}

  void Add(T item) {
    if (items_.size() >= 2 * keep_) {
      items_.erase(items_.begin(), items_.end() - static_cast<std::ptrdiff_t>(keep_) + 1);
    }
    items_.push_back(std::move(item));
  }
  const std::vector<T>& Items() const { return items_; }
  void Clear() { items_.clear(); }
  size_t Keep() const { return keep_; }

 private:
  size_t keep_;
  std::vector<T> items_;
};

}  // namespace engine
