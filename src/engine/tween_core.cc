/*
 * Takes tweens and sequences to a given time and links them into their node's list. A sequence
 * walks its items in order of time and tells each tween how long ago its own place was, so one
 * long frame can run several items in turn. Both are marked finished before their completion runs,
 * so a call to `Goto` from inside it returns at once.
 */
#include "engine/tween_core.h"

#include <algorithm>

#include "engine/clock.h"

namespace engine::detail {

void Bound::Bind(Node& n) {
  node = &n;
  prevOnNode = n.lastBound_;
  nextOnNode = nullptr;
  (n.lastBound_ ? n.lastBound_->nextOnNode : n.firstBound_) = this;
  n.lastBound_ = this;
}

void Bound::Unbind() {
  if (!node) return;
  (prevOnNode ? prevOnNode->nextOnNode : node->firstBound_) = nextOnNode;
  (nextOnNode ? nextOnNode->prevOnNode : node->lastBound_) = prevOnNode;
  node = nullptr;
  prevOnNode = nextOnNode = nullptr;
}

bool TweenCore::Goto(double sinceStart, double base, Clock* clock, bool runCompletion) {
  if (!Alive()) return finished;
  double t = sinceStart - delay;
  if (t < -kTimeEpsilon) return false;
  if (!started) {
    started = true;
    // Read at the first step past the delay, so whatever changed the value during the delay is
    // taken into account.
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
    // Moved out and cleared first, so the running function stays alive whatever it does to
    // `onComplete`.
    auto fn = std::move(onComplete);
    onComplete = nullptr;
    double saved = clock ? clock->Now() : 0;
    // With base 10, delay 0.5 and duration 2, "now" is 12.5 here even when the frame is already at
    // 12.6.
    if (clock) clock->SetNow(base + EndOffset());
    fn();
    if (clock) clock->SetNow(saved);
  }
  return true;
}

void SequenceCore::Place(double at, TweenCore* tween) { Place(Item{at, tween, 0, false}); }

void SequenceCore::Place(double at, std::function<void()> callback) {
  callbacks.push_back(std::move(callback));
  Place(Item{at, nullptr, static_cast<uint32_t>(callbacks.size() - 1), false});
}

void SequenceCore::Place(Item item) {
  double end = item.at + (item.tween ? item.tween->EndOffset() : 0.0);
  lastStart = item.at;
  duration = std::max(duration, end);
  // Most items are placed in time order: those go at the end without a search.
  if (items.empty() || items.back().at <= item.at) {
    firstOpen = std::min(firstOpen, items.size());
    items.push_back(item);
    return;
  }
  auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                              [](double at, const Item& i) { return at < i.at; });
  // An item placed before the first open one pulls it back, or later walks would start past it:
  // with `firstOpen` 4, an insertion at index 1 makes it 1.
  firstOpen = std::min(firstOpen, static_cast<size_t>(pos - items.begin()));
  items.insert(pos, item);
}

void SequenceCore::SkipDone() {
  while (firstOpen < items.size() && items[firstOpen].Done()) ++firstOpen;
}

bool SequenceCore::Goto(double sinceStart, Clock* clock, bool runCompletion) {
  if (!Alive()) return finished;
  double pos = sinceStart - delay;
  if (pos < -kTimeEpsilon) return false;
  const double base = birth + delay;
  SkipDone();
  // Index loop, touching an item only before its step runs: a callback or completion may place
  // more items on this very sequence, complete it or kill it.
  for (size_t i = firstOpen; i < items.size() && !killed && !finished; ++i) {
    if (items[i].at > pos + kTimeEpsilon) break;
    if (items[i].Done()) continue;
    if (!items[i].tween) {
      items[i].done = true;
      // Taken out of the list before the call, since a callback that places another can make
      // `callbacks` reallocate.
      auto fn = std::move(callbacks[items[i].callback]);
      callbacks[items[i].callback] = nullptr;
      if (!runCompletion || !fn) continue;
      double saved = clock ? clock->Now() : 0;
      if (clock) clock->SetNow(base + items[i].at);
      fn();
      if (clock) clock->SetNow(saved);
      continue;
    }
    // Never released while a sequence walks it (releases wait for the end of the tween step).
    TweenCore* tween = items[i].tween;
    // At `pos` 3, a tween placed at 2 is told that 1 second has passed since its start instant,
    // `base` + 2.
    tween->Goto(pos - items[i].at, base + items[i].at, clock, runCompletion);
  }
  if (killed || finished) return finished;
  if (pos < duration - kTimeEpsilon) return false;
  SkipDone();
  // An item that a callback placed behind the walk is still open here, so the sequence stays
  // unfinished and the next call runs it.
  if (firstOpen < items.size()) return false;
  finished = true;
  if (runCompletion && onComplete) {
    auto fn = std::move(onComplete);
    onComplete = nullptr;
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
  // The order is by start, not by end, so the first open item is not enough: one at 0 lasting 5
  // ends after one at 1 lasting 1.
  for (size_t i = firstOpen; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.Done()) continue;
    double at = base + item.at + (item.tween ? item.tween->EndOffset() : 0.0);
    next = std::min(next, at);
  }
  return next;
}

void SequenceCore::Reset() {
  Unbind();
  items.clear();
  callbacks.clear();
  firstOpen = 0;
  duration = lastStart = 0;
  delay = 0;
  birth = 0;
  onComplete = nullptr;
  finished = killed = false;
}

}  // namespace engine::detail
