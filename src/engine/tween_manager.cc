#include "engine/tween_manager.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/tween_core.h"

namespace engine {

TweenManager::~TweenManager() = default;

void TweenManager::Reserve(int tweens, int sequences) {
  if (tweens > 0) tweens_.reserve(static_cast<size_t>(tweens));
  if (sequences > 0) sequences_.reserve(static_cast<size_t>(sequences));
}

size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (auto& t : tweens_) n += (!t->nested && t->Alive()) ? 1 : 0;
  for (auto& s : sequences_) n += s->Alive() ? 1 : 0;
  return n;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
  tween->birth = clock_.Now();
  tweens_.push_back(std::move(tween));
}

void TweenManager::Add(std::shared_ptr<detail::SequenceCore> sequence) {
  sequence->birth = clock_.Now();
  sequences_.push_back(std::move(sequence));
}

void TweenManager::Advance() {
  const double frameTime = clock_.Time();
  // Only what existed when the step began: tweens made by completions start next frame.
  const size_t tweenCount = tweens_.size(), sequenceCount = sequences_.size();
  for (size_t i = 0; i < tweenCount; ++i) {
    auto t = tweens_[i];  // a completion may add tweens and move the vector
    if (t->nested || !t->Alive()) continue;
    t->Goto(frameTime - t->birth, t->birth, &clock_);
  }
  for (size_t i = 0; i < sequenceCount; ++i) {
    auto s = sequences_[i];
    if (!s->Alive()) continue;
    s->Goto(frameTime - s->birth, &clock_);
  }
  clock_.ResetNow();
  Compact();
}

void TweenManager::Compact() {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const auto& t) { return t->nested || !t->Alive(); }),
                tweens_.end());
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](const auto& s) { return !s->Alive(); }),
                   sequences_.end());
}

std::optional<double> TweenManager::NextEnd() const {
  std::optional<double> next;
  auto consider = [&next](double at) {
    if (!next || at < *next) next = at;
  };
  for (auto& t : tweens_)
    if (!t->nested && t->Alive()) consider(t->birth + t->EndOffset());
  for (auto& s : sequences_)
    if (auto at = s->NextEvent()) consider(*at);
  return next;
}

}  // namespace engine
