#include "engine/routines.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/node.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e.root) e.root.destroy();
}

Routine::Handle RoutineRunner::Leaf(Routine::Handle root) {
  Routine::Handle h = root;
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool RoutineRunner::Live(const Entry& e) const {
  if (e.stopped || !e.root || e.root.done()) return false;
  // As with delayed calls: a node not expired is there to ask.
  return !e.owner.expired() && !e.ownerKey->IsDestroyed();
}

void RoutineRunner::Start(Node& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  h.promise().runner = this;
  h.promise().now = clock_.Now();
  entries_.push_back(Entry{owner.weak_from_this(), &owner, h});
  Resume(h);
  if (executing_.empty()) Compact();
}

void RoutineRunner::Resume(Routine::Handle root) {
  Routine::Handle leaf = Leaf(root);
  auto& p = leaf.promise();
  double savedNow = clock_.Now();
  clock_.SetNow(p.now);
  executing_.push_back(root.address());
  leaf.resume();
  executing_.pop_back();
  clock_.SetNow(savedNow);
}

void RoutineRunner::StopAll(const Node& owner) {
  for (auto& e : entries_)
    if (e.ownerKey == &owner) e.stopped = true;
  Compact();
}

bool RoutineRunner::IsRunning(const Node& owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.ownerKey == &owner && Live(e); });
}

size_t RoutineRunner::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return Live(e); }));
}

void RoutineRunner::ResumeDue() {
  const double frameTime = clock_.Time();
  const long frame = clock_.FrameCount();
  for (;;) {
    // The routine due earliest goes first, so two routines keep the order their waits end in.
    Routine::Handle best;
    double bestDue = 0;
    for (auto& e : entries_) {
      if (!Live(e)) continue;
      auto& p = Leaf(e.root).promise();
      if (!p.waiting || p.resumeAt > frameTime + kTimeEpsilon || p.notBeforeFrame > frame) continue;
      if (!best || p.resumeAt < bestDue) {
        best = e.root;
        bestDue = p.resumeAt;
      }
    }
    if (!best) break;
    auto& p = Leaf(best).promise();
    p.waiting = false;
    // After a zero wait the routine goes on at the frame's time; after a timed one, at its due time.
    if (p.notBeforeFrame != 0) p.now = frameTime;
    else p.now = p.resumeAt;
    p.notBeforeFrame = 0;
    Resume(best);
  }
  Compact();
}

std::optional<double> RoutineRunner::NextDue() const {
  std::optional<double> next;
  for (const auto& e : entries_) {
    if (!Live(e)) continue;
    const auto& p = Leaf(e.root).promise();
    if (p.waiting && (!next || p.resumeAt < *next)) next = p.resumeAt;
  }
  return next;
}

void RoutineRunner::Compact() {
  // A routine may stop itself (or the routine that started it) while it runs: its frame is
  // destroyed only once it is no longer on the stack.
  auto onStack = [this](const Entry& e) {
    return std::find(executing_.begin(), executing_.end(), e.root.address()) != executing_.end();
  };
  std::vector<Routine::Handle> dead;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) {
                                  if (Live(e) || onStack(e)) return false;
                                  dead.push_back(e.root);
                                  return true;
                                }),
                 entries_.end());
  // Destroying a frame runs its destructors, which may start or stop routines: do it last.
  for (auto h : dead) h.destroy();
}

}  // namespace engine
