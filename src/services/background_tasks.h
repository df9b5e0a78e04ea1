// Intent: run slow work (reading a file, checking a folder) off the frame, and hand its result
// back to the main thread, so a frame never waits on the disk.
//
// Rules kept:
// - `Run(work, done)`: `work` runs away from the frame; `done(result)` always runs on the main
//   thread, in a later `RunPending()` (never inside `Run`), in the order the work finished.
// - Where threads exist the work runs on a thread of its own; in the browser, which has none, it
//   runs as a deferred task at the next `RunPending()`, so the frame that asked still never waits.
// - The destructor waits for work still running and drops completions not yet handed back: a
//   completion never reaches an object that is gone.
// `Run` and `RunPending` are main-thread calls; `Post` and the hand-back queue behind it are
// shared with workers.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

class BackgroundTasks {
 public:
  BackgroundTasks() = default;
  BackgroundTasks(const BackgroundTasks&) = delete;
  BackgroundTasks& operator=(const BackgroundTasks&) = delete;
  ~BackgroundTasks();

  template <class Result>
  void Run(std::function<Result()> work, std::function<void(Result)> done) {
    auto result = std::make_shared<Result>();
    Start([work = std::move(work), result] { *result = work(); },
          [done = std::move(done), result] { done(std::move(*result)); });
  }

  // Runs `done` on the main thread at the next `RunPending()`; from any thread.
  void Post(std::function<void()> done);

  // Hands back every finished work's completion; called once per frame on the main thread.
  void RunPending();

  // Hands back completions, waiting for work still running, until no work is left, the work that
  // completions start included. Never from a frame: for a demo's start, before its first frame.
  void RunUntilIdle();

 private:
  void Start(std::function<void()> work, std::function<void()> done);

  bool Idle();

  std::mutex mutex_;
  std::vector<std::function<void()>> finished_;
  int running_ = 0;  // work started and not yet handed back; guarded by mutex_
#ifdef __EMSCRIPTEN__
  std::vector<std::pair<std::function<void()>, std::function<void()>>> deferred_;
#else
  std::vector<std::thread> threads_;
#endif
};
