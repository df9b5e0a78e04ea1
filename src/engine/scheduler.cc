#include "engine/scheduler.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/node.h"

namespace engine {

bool Scheduler::Live(const Call& c) {
  // A node is only ever freed on the world's thread, so one not expired is there to ask (without
  // the count a lock would take and give back, asked for every call every frame).
  return !c.cancelled && !c.owner.expired() && !c.ownerKey->IsDestroyed();
}

void Scheduler::Invoke(Node& owner, const std::string& name, double delay,
                       std::function<void()> fn) {
  if (delay < 0) delay = 0;
  Call call{owner.weak_from_this(), &owner, name, clock_.Now() + delay, nextSequence_++, 0,
            std::move(fn)};
  // Without a delay, a call made while calls run waits for the next frame: no loop in one frame.
  if (running_ && delay <= 0) call.notBeforeFrame = clock_.FrameCount() + 1;
  calls_.push_back(std::move(call));
}

void Scheduler::CancelInvoke(const Node& owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.ownerKey == &owner && c.name == name) c.cancelled = true;
  if (!running_) Compact();
}

void Scheduler::CancelInvoke(const Node& owner) {
  for (auto& c : calls_)
    if (c.ownerKey == &owner) c.cancelled = true;
  if (!running_) Compact();
}

bool Scheduler::IsInvoking(const Node& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.ownerKey == &owner && c.name == name && Live(c);
  });
}

bool Scheduler::IsInvoking(const Node& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.ownerKey == &owner && Live(c); });
}

void Scheduler::RunDue() {
  const double frameTime = clock_.Time();
  const long frame = clock_.FrameCount();
  running_ = true;
  for (;;) {
    // The earliest live due call; calls may be added or cancelled by the one that runs, so the
    // list is searched again each time (it is short: a few dozen calls at most).
    size_t best = calls_.size();
    for (size_t i = 0; i < calls_.size(); ++i) {
      const Call& c = calls_[i];
      if (c.cancelled || c.due > frameTime + kTimeEpsilon || c.notBeforeFrame > frame) continue;
      if (best == calls_.size() || c.due < calls_[best].due ||
          (c.due == calls_[best].due && c.sequence < calls_[best].sequence))
        best = i;
    }
    if (best == calls_.size()) break;
    Call& chosen = calls_[best];
    chosen.cancelled = true;  // taken: it runs once
    auto owner = chosen.owner.lock();
    if (!owner || owner->IsDestroyed()) continue;
    auto fn = std::move(chosen.fn);
    std::string name = std::move(chosen.name);
    clock_.SetNow(chosen.due);
    if (observer_) observer_(*owner, name);
    fn();
  }
  clock_.ResetNow();
  running_ = false;
  Compact();
}

void Scheduler::Compact() {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return !Live(c); }),
               calls_.end());
}

std::optional<double> Scheduler::NextDue() const {
  std::optional<double> next;
  for (const auto& c : calls_)
    if (Live(c) && (!next || c.due < *next)) next = c.due;
  return next;
}

size_t Scheduler::PendingCount() const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), Live));
}

}  // namespace engine
