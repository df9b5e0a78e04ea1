// What a player of the game as shipped waits for and what it holds: the game binary itself,
// started as a player starts it, timed from launch to its first drawn frame; and the peak memory
// (resident set, from getrusage) of a hundred hands of its own autoplay, pictures, sounds and
// all. The game runs on SDL's offscreen video (drawn by SDL's software renderer) and dummy audio
// unless SDL_VIDEODRIVER or SDL_AUDIODRIVER name others, so a machine without a display measures
// it too.
//
// The first frame is seen from outside: asked for a screenshot at game time 0, the game creates
// the file right after it has drawn that frame and read it back, and the creation is watched.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kHands = 100;
constexpr const char* kShot = "frame.png";
// A run that shows no progress for this long has stalled (a dialog nobody answers).
constexpr auto kStall = std::chrono::seconds(60);

// A fresh folder for one run's data, screenshot, trace and output; removed afterwards.
class Scratch {
 public:
  Scratch() {
    std::string name = (fs::temp_directory_path() / "gin-rummy-bench-XXXXXX").string();
    if (mkdtemp(name.data())) path_ = name;
    std::error_code error;
    fs::create_directories(Data(), error);
  }
  ~Scratch() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  bool Ok() const { return !path_.empty(); }
  fs::path operator/(const char* name) const { return path_ / name; }
  fs::path Data() const { return path_ / "data"; }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The game with `args`, its output into `log`; -1 when no process could be made.
pid_t StartGame(const std::vector<std::string>& args, const fs::path& log) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (!getenv("SDL_VIDEODRIVER")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Offscreen video with a GL renderer grows by megabytes a frame inside Mesa's offscreen path
    // (the same game under X stays flat), which would swamp the game's own figure.
    setenv("SDL_RENDER_DRIVER", "software", 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out >= 0) {
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
  }
  std::vector<char*> argv{const_cast<char*>(GIN_GAME)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(GIN_GAME, argv.data());
  _exit(127);
}

// Waits for the game; true when it exited 0. `usage` gets its own resource use.
bool WaitForGame(pid_t pid, rusage* usage = nullptr) {
  int status = 0;
  rusage own{};
  if (wait4(pid, &status, 0, usage ? usage : &own) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;  // kill(-1) would reach every process we may signal
  kill(pid, SIGKILL);
  WaitForGame(pid);
}

// The end of what the game printed, to say why a run failed.
std::string Tail(const fs::path& log) {
  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr size_t kKeep = 400;
  if (text.size() <= kKeep) return text;
  // Whole lines only.
  const size_t cut = text.find('\n', text.size() - kKeep);
  return cut == std::string::npos ? text.substr(text.size() - kKeep) : text.substr(cut + 1);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds from launching the game to its first frame drawn; negative, with `error`, on failure.
double TimeToFirstFrame(std::string* error) {
  Scratch scratch;
  const int watch = inotify_init1(IN_CLOEXEC);
  if (!scratch.Ok() || watch < 0 || inotify_add_watch(watch, scratch.Path().c_str(), IN_CREATE) < 0) {
    *error = "cannot watch a temporary folder";
    if (watch >= 0) close(watch);
    return -1;
  }
  const Clock::time_point start = Clock::now();
  const pid_t pid = StartGame({"play", "--data-dir", scratch.Data().string(), "--screenshot",
                               (scratch / kShot).string(), "--at", "0"},
                              scratch / "output.txt");
  if (pid < 0) {
    close(watch);
    *error = "cannot start the game";
    return -1;
  }
  double seconds = -1;
  alignas(inotify_event) char events[4096];
  while (seconds < 0 && Clock::now() - start < kStall) {
    pollfd ready{watch, POLLIN, 0};
    if (poll(&ready, 1, 1000) <= 0) continue;
    const ssize_t got = read(watch, events, sizeof events);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && std::strcmp(event->name, kShot) == 0)
        seconds = Seconds(Clock::now() - start);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  if (seconds < 0) {
    Stop(pid);
    *error = "the game drew no frame within a minute: " + Tail(scratch / "output.txt");
  } else if (!WaitForGame(pid)) {
    *error = "the game failed saving its first frame: " + Tail(scratch / "output.txt");
    seconds = -1;
  }
  return seconds;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  std::string error;
  // One start unmeasured, so the figure is a player's usual start, not the first after a build.
  if (TimeToFirstFrame(&error) < 0) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    const double seconds = TimeToFirstFrame(&error);
    if (seconds < 0) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Counts the hands the trace has written so far, reading only what is new since the last call.
class HandCounter {
 public:
  explicit HandCounter(const fs::path& trace) : trace_(trace) {}
  ~HandCounter() {
    if (fd_ >= 0) close(fd_);
  }
  int Hands() {
    if (fd_ < 0) fd_ = open(trace_.c_str(), O_RDONLY | O_CLOEXEC);
    char chunk[65536];
    ssize_t got = 0;
    while (fd_ >= 0 && (got = read(fd_, chunk, sizeof chunk)) > 0) {
      pending_.append(chunk, static_cast<size_t>(got));
      size_t end;
      while ((end = pending_.find('\n')) != std::string::npos) {
        if (std::string_view(pending_).substr(0, end).find("\"event\":\"hand\"") !=
            std::string_view::npos)
          ++hands_;
        pending_.erase(0, end + 1);
      }
    }
    return hands_;
  }

 private:
  fs::path trace_;
  int fd_ = -1;
  std::string pending_;  // the line not yet finished
  int hands_ = 0;
};

void BM_HundredHandAutoplay(benchmark::State& state) {
  for (auto _ : state) {
    Scratch scratch;
    if (!scratch.Ok()) {
      state.SkipWithError("cannot make a temporary folder");
      return;
    }
    // Seeded, so every run plays the same deals; at the top speed the flags allow, so a hundred
    // hands take well under a minute.
    const Clock::time_point start = Clock::now();
    const pid_t pid = StartGame({"play", "--autoplay", "--seed", "1", "--speed", "100",
                                 "--data-dir", scratch.Data().string(), "--trace",
                                 (scratch / "trace.jsonl").string()},
                                scratch / "output.txt");
    if (pid < 0) {
      state.SkipWithError("cannot start the game");
      return;
    }
    HandCounter counter(scratch / "trace.jsonl");
    int hands = 0;
    Clock::time_point progress = start;
    while (hands < kHands && Clock::now() - progress < kStall) {
      usleep(50000);
      const int now = counter.Hands();
      if (now > hands) progress = Clock::now();
      hands = now;
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        const std::string error =
            "the game ended before a hundred hands: " + Tail(scratch / "output.txt");
        state.SkipWithError(error.c_str());
        return;
      }
    }
    if (hands < kHands) {
      Stop(pid);
      const std::string error = "the autoplay stalled after " + std::to_string(hands) +
                                " hands; its trace ends: " + Tail(scratch / "trace.jsonl");
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(Seconds(Clock::now() - start));
    // Asked to close as a window manager would; its resident peak counts what it ever held.
    kill(pid, SIGTERM);
    rusage usage{};
    WaitForGame(pid, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["hands"] = hands;
  }
}
BENCHMARK(BM_HundredHandAutoplay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
