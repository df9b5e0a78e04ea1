// Intent: write a presentation sequence that spans many frames as one straight function with
// waits, instead of a chain of callbacks.
//
// Rules kept:
// - The one place that includes the coroutine header: <coroutine> where the standard library has
//   it, <experimental/coroutine> (namespace std::experimental) where it does not (the browser's
//   older library). Everything else names `engine::coro`.
// - A `Routine` is a lazily started coroutine that owns its frame: destroying the Routine (or
//   stopping it through `RoutineRunner`) destroys the frame and every routine it awaits, wherever
//   it was suspended, so a stopped routine leaks nothing.
// - Inside a routine, `co_await Wait(seconds)` suspends for game seconds, counted from the time at
//   which the routine was last resumed (its due time, not the frame's), so waits add up exactly;
//   `co_await Wait(0)` resumes on the next frame. `co_await other()` runs a nested routine to its
//   end and then continues.
// - A routine only runs under a `RoutineRunner` (started by `Node::StartRoutine` or
//   `RoutineRunner::Start`); it runs at once up to its first wait.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
// The browser's compiler accepts the older library's coroutine types but warns at every use; this
// fallback exists precisely for that library, so the warning says nothing we can act on.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

#include <utility>

namespace engine {

class RoutineRunner;

class Routine {
 public:
  struct promise_type {
    promise_type();
    ~promise_type();
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
#ifdef __EMSCRIPTEN__
      // Handing control over as a tail call needs a WebAssembly feature that older phone browsers
      // lack; resuming from a function out of line (which the compiler cannot turn back into a
      // tail call) does the same, one stack frame deeper.
      void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
#else
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
        return Next(h);
      }
#endif
      // Who runs once this routine has ended.
      static coro::coroutine_handle<> Next(coro::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineRunner* runner = nullptr;
    coro::coroutine_handle<promise_type> parent;  // the routine awaiting this one
    coro::coroutine_handle<promise_type> child;   // the routine this one awaits
    double resumeAt = 0;         // game time at which a waiting routine is due
    double now = 0;              // the time the routine's waits count from
    long notBeforeFrame = 0;     // a zero wait resumes on a later frame
    bool waiting = false;
    bool startingInline = false; // a nested routine running inside its parent's co_await
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // `co_await nested()` inside another routine.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{handle_}; }

  // Coroutine frames alive right now, for tests that prove nothing leaks.
  static int LiveFrames();

 private:
  friend class RoutineRunner;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// `co_await Wait(seconds)`: suspends the routine for that many game seconds.
struct Wait {
  explicit Wait(double seconds) : seconds(seconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
