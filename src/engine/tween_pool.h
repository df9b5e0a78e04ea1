// Intent: the storage of tween and sequence steps (internal to the engine), reused from one motion
// to the next, so that making a tween in a steady frame asks nothing of the heap.
//
// Rules kept: a slot's memory is never handed back while its thread lives, so a handle may look at
// a slot long after its step ended, or after the world that made it went away: the slot's
// generation, bumped at every release, tells the handle that the step it named is gone. Each
// thread has its own slots (a world and its handles live on one thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/tween_core.h"

namespace engine::detail {

// Room for the largest kind of tween step (a property tween of a colour with its getter and setter).
inline constexpr size_t kTweenBytes = 256;

struct TweenSlot {
  uint32_t generation = 0;
  TweenCore* core = nullptr;  // while taken
  alignas(std::max_align_t) unsigned char storage[kTweenBytes];
};

struct SequenceSlot {
  uint32_t generation = 0;
  SequenceCore core;  // made once with the slot, reset on every reuse (its lists keep their room)
};

template <class Slot>
class SlotPool {
 public:
  Slot* Take() {
    if (freeCount_ == 0) Grow(kChunk);
    return free_[--freeCount_];
  }
  // Room for every slot is kept, so giving one back is a store: no path that could grow the list
  // (taking and giving happen for every tween made).
  void Give(Slot* slot) { free_[freeCount_++] = slot; }
  void EnsureFree(size_t count) {
    if (freeCount_ < count) Grow(count - freeCount_);
  }

 private:
  static constexpr size_t kChunk = 64;
  [[gnu::noinline]] void Grow(size_t count) {
    chunks_.push_back(std::make_unique<Slot[]>(count));
    free_.resize(free_.size() + count);
    Slot* chunk = chunks_.back().get();
    for (size_t i = count; i-- > 0;) free_[freeCount_++] = &chunk[i];
  }
  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::vector<Slot*> free_;  // one place for every slot; the first `freeCount_` are free
  size_t freeCount_ = 0;
};

// This thread's slots.
SlotPool<TweenSlot>& TweenSlots();
SlotPool<SequenceSlot>& SequenceSlots();

// A fresh tween step of kind T in a slot of its own.
template <class T>
T* MakeTween() {
  static_assert(sizeof(T) <= kTweenBytes && alignof(T) <= alignof(std::max_align_t));
  TweenSlot* slot = TweenSlots().Take();
  T* core = new (slot->storage) T();
  slot->core = core;
  core->slot = slot;
  return core;
}
SequenceCore* MakeSequence();

// Ends the step's life: its slot's generation moves on and the slot is free again.
void Release(TweenCore* tween);
void Release(SequenceCore* sequence);  // with the tweens placed on it

}  // namespace engine::detail
