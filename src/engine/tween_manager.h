// Intent: own every running tween and sequence of a world and advance them once per frame.
//
// Rules kept: the manager holds the running steps; handles and nodes only name them. Only steps
// that still run are on its lists: one that ended, was killed, lost its node or was placed on a
// sequence leaves them at the end of the tween step and is never looked at again. Tweens made
// while the manager advances wait for the next frame; removals happen after the walk, so a
// completion may make, complete or kill any tween (its own node's included) safely. A tween is
// stamped with the clock's "now" when it is added: that is the instant it counts from.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Node;
enum class Channel : uint8_t;
namespace detail {
struct TweenCore;
struct SequenceCore;
struct TweenSlot;
}  // namespace detail

class Clock;

class TweenManager {
 public:
  explicit TweenManager(Clock& clock) : clock_(clock) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // Room for that many tweens and sequences made without asking the heap.
  void Reserve(int tweens, int sequences);
  size_t ActiveCount() const;  // running top-level tweens and sequences

  // ---- used by World and by the tween makers
  Clock& GetClock() const { return clock_; }
  void Advance();  // to the clock's frame time
  std::optional<double> NextEnd() const;  // the earliest end of a running tween or sequence

  void Add(detail::TweenCore* tween);
  void Add(detail::SequenceCore* sequence);
  // The node's own top-level tweens, completed or killed (see tween.h).
  int CompleteTweens(Node& node, bool runCompletions);
  int KillTweens(Node& node);
  bool IsTweening(const Node& node, Channel channel) const;

 private:
  void Compact();
  template <class Fn>
  static void ForEachRunningTweenOf(Node& node, Fn fn);
  std::vector<detail::TweenCore*> tweens_;
  std::vector<detail::SequenceCore*> sequences_;
  // The tweens one CompleteTweens call will complete; a completion that calls it again stacks its
  // own above them.
  std::vector<std::pair<detail::TweenSlot*, uint32_t>> completing_;
  Clock& clock_;
};

}  // namespace engine
