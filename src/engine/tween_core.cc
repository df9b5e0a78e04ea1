#include "engine/tween_core.h"

#include <algorithm>

#include "engine/clock.h"

namespace engine::detail {

bool TweenCore::Alive() const {
  if (killed || finished) return false;
  auto node = target.lock();
  return node && !node->IsDestroyed();
}

bool TweenCore::Goto(double sinceStart, double base, Clock* clock, bool runCompletion) {
  if (!Alive()) return finished;
  double t = sinceStart - delay;
  if (t < -kTimeEpsilon) return false;
  if (!started) {
    started = true;
    Capture();
  }
  if (t < duration - kTimeEpsilon) {
    float progress = duration > 0 ? static_cast<float>(t / duration) : 1.0f;
    if (progress < 0) progress = 0;
    Apply(curve ? curve->Evaluate(progress) : Evaluate(ease, progress));
    return false;
  }
  ApplyEnd();
  finished = true;
  if (runCompletion && onComplete) {
    auto fn = std::move(onComplete);
    double saved = clock ? clock->Now() : 0;
    if (clock) clock->SetNow(base + EndOffset());
    fn();
    if (clock) clock->SetNow(saved);
  }
  return true;
}

bool SequenceCore::Alive() const {
  if (killed || finished) return false;
  auto node = owner.lock();
  return node && !node->IsDestroyed();
}

void SequenceCore::Place(Item item) {
  auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                              [](double at, const Item& i) { return at < i.at; });
  double end = item.at + (item.tween ? item.tween->EndOffset() : 0.0);
  lastStart = item.at;
  duration = std::max(duration, end);
  items.insert(pos, std::move(item));
}

bool SequenceCore::Goto(double sinceStart, Clock* clock, bool runCompletion) {
  if (!Alive()) return finished;
  double pos = sinceStart - delay;
  if (pos < -kTimeEpsilon) return false;
  const double base = birth + delay;
  // Index loop, touching an item only before its step runs: a callback or completion may place
  // more items on this very sequence, complete it or kill it.
  for (size_t i = 0; i < items.size() && !killed && !finished; ++i) {
    if (items[i].at > pos + kTimeEpsilon) break;
    if (items[i].Done()) continue;
    if (items[i].callback) {
      items[i].done = true;
      auto fn = items[i].callback;
      if (!runCompletion) continue;
      double saved = clock ? clock->Now() : 0;
      if (clock) clock->SetNow(base + items[i].at);
      fn();
      if (clock) clock->SetNow(saved);
      continue;
    }
    auto tween = items[i].tween;
    tween->Goto(pos - items[i].at, base + items[i].at, clock, runCompletion);
  }
  if (killed || finished) return finished;
  if (pos < duration - kTimeEpsilon) return false;
  if (!std::all_of(items.begin(), items.end(), [](const Item& i) { return i.Done(); })) return false;
  finished = true;
  if (runCompletion && onComplete) {
    auto fn = std::move(onComplete);
    double saved = clock ? clock->Now() : 0;
    if (clock) clock->SetNow(base + duration);
    fn();
    if (clock) clock->SetNow(saved);
  }
  return true;
}

std::optional<double> SequenceCore::NextEvent() const {
  if (!Alive()) return std::nullopt;
  const double base = birth + delay;
  double next = base + duration;
  for (const auto& item : items) {
    if (item.Done()) continue;
    double at = base + item.at + (item.tween ? item.tween->EndOffset() : 0.0);
    next = std::min(next, at);
  }
  return next;
}

}  // namespace engine::detail
