// Intent: own every running tween and sequence of a world and advance them once per frame.
//
// Rules kept: the manager holds the only strong references; handles and nodes are weak. Tweens made
// while the manager advances wait for the next frame; removals happen after the walk, so a
// completion may make, complete or kill any tween (its own node's included) safely. A tween is
// stamped with the clock's "now" when it is added: that is the instant it counts from.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace detail {
struct TweenCore;
struct SequenceCore;
}  // namespace detail

class Clock;

class TweenManager {
 public:
  explicit TweenManager(Clock& clock) : clock_(clock) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // Room for that many tweens and sequences; only a hint (it may do nothing).
  void Reserve(int tweens, int sequences);
  size_t ActiveCount() const;  // running top-level tweens and sequences

  // ---- used by World and by the tween makers
  Clock& GetClock() const { return clock_; }
  void Advance();  // to the clock's frame time
  std::optional<double> NextEnd() const;  // the earliest end of a running tween or sequence

  void Add(std::shared_ptr<detail::TweenCore> tween);
  void Add(std::shared_ptr<detail::SequenceCore> sequence);
  const std::vector<std::shared_ptr<detail::TweenCore>>& Tweens() const { return tweens_; }

 private:
  void Compact();
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  std::vector<std::shared_ptr<detail::SequenceCore>> sequences_;
  Clock& clock_;
};

}  // namespace engine
