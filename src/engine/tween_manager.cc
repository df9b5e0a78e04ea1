/*
 * Steps the listed tweens and then the sequences to the frame time, and only afterwards releases
 * those no longer alive. Killing or completing in between just sets flags, so the pointers met
 * during the walk stay valid until `Compact`. A tween placed on a sequence is left to that
 * sequence, which steps and releases it.
 */
#include "engine/tween_manager.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/tween_core.h"
#include "engine/tween_pool.h"

namespace engine {

namespace {
// A placed tween is driven by its sequence; stepping it here as well would measure it from its own
// `birth` instead of its place.
bool Running(const detail::TweenCore* t) { return !t->nested && t->Alive(); }
}  // namespace

TweenManager::~TweenManager() {
  // Placed tweens go with their sequences.
  for (auto* t : tweens_)
    if (!t->nested) detail::Release(t);
  for (auto* s : sequences_) detail::Release(s);
}

void TweenManager::Reserve(int tweens, int sequences) {
  if (tweens > 0) {
    tweens_.reserve(static_cast<size_t>(tweens));
    detail::TweenSlots().EnsureFree(static_cast<size_t>(tweens));
  }
  if (sequences > 0) {
    sequences_.reserve(static_cast<size_t>(sequences));
    detail::SequenceSlots().EnsureFree(static_cast<size_t>(sequences));
  }
}

size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (auto* t : tweens_) n += Running(t) ? 1 : 0;
  for (auto* s : sequences_) n += s->Alive() ? 1 : 0;
  return n;
}

void TweenManager::Add(detail::TweenCore* tween) {
  // A tween added by a completion whose step ended at 12.5 gets birth 12.5 though the frame is at
  // 12.6, so the motion carries on without a gap.
  tween->birth = clock_.Now();
  tweens_.push_back(tween);
}

void TweenManager::Add(detail::SequenceCore* sequence) {
  sequence->birth = clock_.Now();
  sequences_.push_back(sequence);
}

void TweenManager::Advance() {
  const double frameTime = clock_.Time();
  // Only what existed when the step began: tweens made by completions start next frame. By
  // index: a completion may add tweens and move the list.
  const size_t tweenCount = tweens_.size(), sequenceCount = sequences_.size();
  for (size_t i = 0; i < tweenCount; ++i) {
    detail::TweenCore* t = tweens_[i];
    if (!Running(t)) continue;
    t->Goto(frameTime - t->birth, t->birth, &clock_);
  }
  for (size_t i = 0; i < sequenceCount; ++i) {
    detail::SequenceCore* s = sequences_[i];
    if (!s->Alive()) continue;
    s->Goto(frameTime - s->birth, &clock_);
  }
  clock_.ResetNow();
  Compact();
}

void TweenManager::Compact() {
  // Tweens first: a placed tween still listed here belongs to a sequence released below.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](detail::TweenCore* t) {
                                 // Only taken off the list: its sequence owns it and releases it.
                                 if (t->nested) return true;
                                 if (t->Alive()) return false;
                                 detail::Release(t);
                                 return true;
                               }),
                tweens_.end());
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](detail::SequenceCore* s) {
                                    if (s->Alive()) return false;
                                    detail::Release(s);
                                    return true;
                                  }),
                   sequences_.end());
}

std::optional<double> TweenManager::NextEnd() const {
  std::optional<double> next;
  auto consider = [&next](double at) {
    if (!next || at < *next) next = at;
  };
  for (auto* t : tweens_)
    if (Running(t)) consider(t->birth + t->EndOffset());
  for (auto* s : sequences_)
    if (auto at = s->NextEvent()) consider(*at);
  return next;
}

template <class Fn>
void TweenManager::ForEachRunningTweenOf(Node& node, Fn fn) {
  // `fn` must leave the links alone, as `nextOnNode` is read after it returns; the callers here
  // only note the tween or set a flag.
  for (detail::Bound* b = node.firstBound_; b; b = b->nextOnNode)
    if (!b->isSequence && Running(static_cast<detail::TweenCore*>(b)))
      fn(static_cast<detail::TweenCore*>(b));
}

int TweenManager::CompleteTweens(Node& node, bool runCompletions) {
  // Listed first, by slot and generation: completions may make tweens (those are left running),
  // kill others or destroy the node.
  const size_t from = completing_.size();
  ForEachRunningTweenOf(node, [this](detail::TweenCore* t) {
    completing_.emplace_back(t->slot, t->slot->generation);
  });
  const size_t to = completing_.size();
  int count = 0;
  for (size_t i = from; i < to; ++i) {
    // Copied out, because a completion that calls this method again can make `completing_`
    // reallocate.
    const auto [slot, generation] = completing_[i];
    detail::TweenCore* t = slot->generation == generation ? slot->core : nullptr;
    if (!t || !Running(t)) continue;
    // Infinity less the delay is still past the end, so the end value is applied at once, even for
    // a tween still waiting out its delay. The null clock leaves "now" as the caller has it.
    t->Goto(detail::kForever, t->birth, nullptr, runCompletions);
    ++count;
  }
  completing_.resize(from);
  return count;
}

// Unlike the other calls for a node, this one counts tweens placed on sequences, even those whose
// turn has not come. A live `Custom` tween gives true for whichever channel is asked.
bool TweenManager::IsTweening(const Node& node, Channel channel) const {
  for (const detail::Bound* b = node.firstBound_; b; b = b->nextOnNode) {
    if (b->isSequence) continue;  // its tweens are bound to their own nodes
    const auto* t = static_cast<const detail::TweenCore*>(b);
    if (t->Alive() && (t->channel == channel || t->channel == Channel::Custom)) return true;
  }
  return false;
}

// Sets a flag only: the value stays where it is, the completion does not run, and `Compact`
// releases the tween later.
int TweenManager::KillTweens(Node& node) {
  int count = 0;
  ForEachRunningTweenOf(node, [&count](detail::TweenCore* t) {
    t->killed = true;
    ++count;
  });
  return count;
}

}  // namespace engine
