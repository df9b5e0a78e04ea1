/*
 * Runs work away from the frame and queues its completions for the main thread. Workers and the
 * main thread meet only at finished_ and running_, both under mutex_; threads_ and deferred_ stay
 * with the main thread.
 */
#include "services/background_tasks.h"

BackgroundTasks::~BackgroundTasks() {
#ifndef __EMSCRIPTEN__
  for (std::thread& t : threads_) t.join();
#endif
}

void BackgroundTasks::Post(std::function<void()> done) {
  std::lock_guard<std::mutex> lock(mutex_);
  finished_.push_back(std::move(done));
}

void BackgroundTasks::Start(std::function<void()> work, std::function<void()> done) {
#ifdef __EMSCRIPTEN__
  deferred_.emplace_back(std::move(work), std::move(done));
#else
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ += 1;
  }
  threads_.emplace_back([this, work = std::move(work), done = std::move(done)]() mutable {
    work();
    // Queueing and counting down share one lock, so Idle cannot see a count of 0 before the
    // completion is queued.
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back(std::move(done));
    running_ -= 1;
  });
#endif
}

bool BackgroundTasks::Idle() {
#ifdef __EMSCRIPTEN__
  if (!deferred_.empty()) return false;
#endif
  std::lock_guard<std::mutex> lock(mutex_);
  return running_ == 0 && finished_.empty();
}

void BackgroundTasks::RunUntilIdle() {
  while (!Idle()) {
    RunPending();
#ifndef __EMSCRIPTEN__
    std::this_thread::yield();
#endif
  }
}

void BackgroundTasks::RunPending() {
#ifdef __EMSCRIPTEN__
  auto deferred = std::move(deferred_);
  deferred_.clear();
  for (auto& [work, done] : deferred) {
    work();
    Post(std::move(done));
  }
#endif
  std::vector<std::function<void()>> finished;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    finished.swap(finished_);
  }
  // Called without the lock, so a completion may Post or Run again; what it posts waits for the
  // next call.
  for (auto& done : finished) done();
}
