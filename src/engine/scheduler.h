// Intent: run a step of the game after a delay, by name, so a chain of steps can be followed,
// cancelled and traced.
//
// Rules kept:
// - Every call belongs to an owner node and has a name. A later `Invoke` of a name does NOT cancel
//   an earlier one: both run. `CancelInvoke(owner, name)` drops every pending call of that name,
//   `CancelInvoke(owner)` every call of the owner.
// - Delays are game seconds, counted from the scheduling moment's own time: inside a call that
//   runs at its due time T (even if the frame came later), "now" is T, so chains of calls add up
//   exactly and do not drift by a frame per link.
// - Calls due by a frame's time run in that frame in due order; equal due times in the order they
//   were scheduled. A call scheduled from inside a call with no delay runs next frame, never in a
//   loop within one frame.
// - An owner destroyed (or marked destroyed) loses its calls silently. Cancelling from inside a
//   running call, including the owner's own calls, is safe.
// - An observer, when set, is told the owner and name of each call just before it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Clock;

class Scheduler {
 public:
  explicit Scheduler(Clock& clock) : clock_(clock) {}
  using Observer = std::function<void(const Node& owner, const std::string& name)>;

  void Invoke(Node& owner, const std::string& name, double delay, std::function<void()> fn);
  void CancelInvoke(const Node& owner, const std::string& name);
  void CancelInvoke(const Node& owner);
  bool IsInvoking(const Node& owner, const std::string& name) const;
  bool IsInvoking(const Node& owner) const;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  // ---- used by World
  // Runs every live call due by the clock's frame time, in due order, each with the clock's Now()
  // at its due time.
  void RunDue();
  std::optional<double> NextDue() const;  // of the live calls
  size_t PendingCount() const;            // live calls not yet run

 private:
  struct Call {
    std::weak_ptr<Node> owner;
    const Node* ownerKey;
    std::string name;
    double due;
    uint64_t sequence;
    long notBeforeFrame;
    std::function<void()> fn;
    bool cancelled = false;
  };
  static bool Live(const Call& c);
  void Compact();

  std::vector<Call> calls_;
  Clock& clock_;
  uint64_t nextSequence_ = 0;
  bool running_ = false;
  Observer observer_;
};

}  // namespace engine
