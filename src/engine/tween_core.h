// Intent: the small step objects behind tween and sequence handles (internal to the engine).
//
// Rules kept: a step is told how long it has been since its start instant (`Goto`) rather than
// being fed frame deltas, so it never accumulates rounding and hands the rest of a frame on to the
// step placed after it. A step whose node is gone does nothing and reports itself dead. The
// completion of a step runs with the clock's "now" at the instant the step ended.
//
// Every step is bound to its node (`Bound`): the node keeps the list of its steps in the order they
// were made and cuts them loose when it is destroyed, so a step knows its node is gone without
// asking anything each frame, and the tweens of one node are found without looking at the others.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ease.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace engine {
class Clock;
}

namespace engine::detail {

struct TweenSlot;
struct SequenceSlot;

inline constexpr double kForever = std::numeric_limits<double>::infinity();

struct Bound {
  Node* node = nullptr;  // null once the node is destroyed or gone
  Bound *prevOnNode = nullptr, *nextOnNode = nullptr;
  bool isSequence = false;

  void Bind(Node& n);  // last in the node's list
  void Unbind();       // out of it (nothing when already cut loose)
};

struct TweenCore : Bound {
  virtual ~TweenCore() = default;

  TweenSlot* slot = nullptr;  // where it lives (see tween_pool.h)
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  Channel channel = Channel::Custom;
  std::shared_ptr<const Curve> curve;  // replaces `ease` when set
  std::function<void()> onComplete;
  double birth = 0;  // the instant a top-level tween counts from
  bool started = false, finished = false, killed = false, nested = false;

  bool Alive() const { return !killed && !finished && node != nullptr; }
  double EndOffset() const { return static_cast<double>(delay) + duration; }
  // Moves the tween to `sinceStart` seconds after its start instant `base` (its delay included).
  // Returns true once it has reached its end. `clock` (may be null) gets "now" set to the end
  // instant while the completion runs; `runCompletion` false ends it without its completion.
  bool Goto(double sinceStart, double base, Clock* clock, bool runCompletion = true);

 protected:
  virtual void Capture() = 0;         // read the start value
  virtual void Apply(float eased) = 0;
  virtual void ApplyEnd() { Apply(1.0f); }
};

struct SequenceCore : Bound {
  // Plain data, so that placing one in the middle of the timeline moves a few words each; a
  // callback's function waits in `callbacks`.
  struct Item {
    double at = 0;
    TweenCore* tween = nullptr;  // owned by the sequence; or
    uint32_t callback = 0;       // its place in `callbacks`
    bool done = false;           // callbacks: it has run
    // A tween is done once it has ended, was killed or lost its node.
    bool Done() const { return tween ? !tween->Alive() : done; }
  };

  SequenceCore() { isSequence = true; }
  SequenceSlot* slot = nullptr;  // where it lives (see tween_pool.h)
  std::vector<Item> items;  // sorted by `at`, ties in the order placed
  std::vector<std::function<void()>> callbacks;  // in the order placed
  size_t firstOpen = 0;     // every item before it is done
  double duration = 0;
  double lastStart = 0;  // where `Join` places
  float delay = 0;
  double birth = 0;
  std::function<void()> onComplete;
  bool finished = false, killed = false;

  bool Alive() const { return !killed && !finished && node != nullptr; }
  void Place(double at, TweenCore* tween);
  void Place(double at, std::function<void()> callback);
  bool Goto(double sinceStart, Clock* clock, bool runCompletion = true);
  std::optional<double> NextEvent() const;  // the next instant something in it ends or runs
  // Back to a fresh sequence; the lists keep their room.
  void Reset();

 private:
  void Place(Item item);
  void SkipDone();
};

}  // namespace engine::detail
