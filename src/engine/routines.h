// Intent: keep every running routine with its owner, resume the due ones once per frame, and stop
// them all when the owner says so or goes away.
//
// Rules kept: a routine started for an owner runs at once to its first wait. In the frame's routine
// step every routine whose wait is due by the frame's time is resumed (again in the same frame if
// it waits less than what is left of the frame). `StopAll(owner)` destroys the owner's routines
// where they stand, safe even from inside one of them; an owner destroyed loses its routines the
// same way.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/coroutine.h"

namespace engine {

class Node;
class Clock;

class RoutineRunner {
 public:
  explicit RoutineRunner(Clock& clock) : clock_(clock) {}
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  void Start(Node& owner, Routine routine);
  void StopAll(const Node& owner);
  bool IsRunning(const Node& owner) const;
  size_t RunningCount() const;

  // ---- used by World and by routines themselves
  Clock& GetClock() const { return clock_; }
  void ResumeDue();
  std::optional<double> NextDue() const;

 private:
  struct Entry {
    std::weak_ptr<Node> owner;
    const Node* ownerKey;
    Routine::Handle root;
    bool stopped = false;
  };
  static Routine::Handle Leaf(Routine::Handle root);
  bool Live(const Entry& e) const;
  void Resume(Routine::Handle root);
  void Compact();

  std::vector<Entry> entries_;
  Clock& clock_;
  std::vector<void*> executing_;  // roots being resumed, innermost last
};

}  // namespace engine
