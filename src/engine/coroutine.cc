/*
 * Control and logical time pass between a routine, the routines it awaits and the waits that
 * suspend it. Awaiting a nested routine links the two promises and runs the child at once on the
 * parent's runner and time. When the child ends, the parent takes over the child's time and
 * continues from there. A wait only records when the routine is due; resuming it is left to the
 * runner.
 */
#include "engine/coroutine.h"

#include <exception>
#include <limits>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/routines.h"

namespace engine {

namespace {
// The promise lives inside the coroutine frame, so counting promises counts frames.
int liveFrames = 0;
}

Routine::promise_type::promise_type() { ++liveFrames; }
Routine::promise_type::~promise_type() { --liveFrames; }
int Routine::LiveFrames() { return liveFrames; }

void Routine::promise_type::unhandled_exception() {
  Log("a routine let an exception escape");
  std::terminate();
}

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::Next(
    coro::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A nested routine that ends after waits hands control (and its time) back to its parent. One
  // that ends before its first wait returns through Awaiter::await_suspend instead.
  if (p.parent && !p.startingInline) {
    // The link is cleared before the parent runs, so it can await another routine; its next wait
    // counts from the time the child reached.
    promise_type& parent = p.parent.promise();
    parent.child = {};
    parent.now = p.now;
    return p.parent;
  }
  return coro::noop_coroutine();
}

#ifdef __EMSCRIPTEN__
void Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
  Next(h).resume();
}
#endif

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(Handle parent) {
  promise_type& c = child.promise();
  promise_type& p = parent.promise();
  c.runner = p.runner;
  c.now = p.now;
  c.parent = parent;
  // While this is set, a child that ends does not resume the parent from its final suspension,
  // because the parent is still inside this call. Returning false below continues it instead.
  c.startingInline = true;
  p.child = child;
  child.resume();
  c.startingInline = false;
  if (child.done()) {  // finished without waiting: the parent goes straight on
    p.child = {};
    p.now = c.now;
    return false;
  }
  return true;
}

void Wait::await_suspend(Routine::Handle h) {
  Routine::promise_type& p = h.promise();
  p.waiting = true;
  if (!p.runner) {
    Log("Wait: a routine waits outside any runner and will never resume");
    p.resumeAt = std::numeric_limits<double>::infinity();
    return;
  }
  if (seconds > 0) {
    p.resumeAt = p.now + seconds;
    p.notBeforeFrame = 0;
  } else {
    p.resumeAt = p.now;
    // The due time is already reached, so the frame number is what holds the routine back: a wait
    // made in frame 7 resumes no earlier than frame 8.
    p.notBeforeFrame = p.runner->GetClock().FrameCount() + 1;
  }
}

}  // namespace engine
