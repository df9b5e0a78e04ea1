/*
 * Hands out and takes back the slots that tweens and sequences live in, from one pool per thread.
 */
#include "engine/tween_pool.h"

namespace engine::detail {

SlotPool<TweenSlot>& TweenSlots() {
  thread_local SlotPool<TweenSlot> pool;
  return pool;
}

SlotPool<SequenceSlot>& SequenceSlots() {
  thread_local SlotPool<SequenceSlot> pool;
  return pool;
}

SequenceCore* MakeSequence() {
  SequenceSlot* slot = SequenceSlots().Take();
  slot->core.slot = slot;
  return &slot->core;
}

void Release(TweenCore* tween) {
  tween->Unbind();
  TweenSlot* slot = tween->slot;
  // The tween was built in the slot's raw bytes, so its destructor is called by hand, after `slot`
  // is read from it.
  tween->~TweenCore();
  slot->core = nullptr;
  ++slot->generation;
  TweenSlots().Give(slot);
}

void Release(SequenceCore* sequence) {
  for (auto& item : sequence->items)
    if (item.tween) Release(item.tween);
  SequenceSlot* slot = sequence->slot;
  sequence->Reset();
  ++slot->generation;
  SequenceSlots().Give(slot);
}

}  // namespace engine::detail
