// `gin-rummy sim --games N [--seed S] [--levels H,O] [--json] [--data-dir DIR] [--trace FILE]`:
// plays N whole games through the real game screen on the headless host, the human's seat played
// by the computer's own decisions through the real input, and prints what happened.
//
// The game's services (adverts, remote settings, analytics) start as in a real game, so the
// table plays with the values a player's game has. It never touches the player's own data: the
// store and the analytics live in a fresh temporary folder, removed on every way out that can be
// caught, unless --data-dir names one. Any fault of the table (a card lost or in two places,
// points that do not add up, a flow that sticks) ends the run with exit code 1, naming it.
// SIGINT, SIGTERM or SIGHUP stop the run at the end of the hand under way: the summary so far is
// printed, the store kept, the temporary folder removed, and the exit code is 128 + the signal.
#include <signal.h>
#include <stdlib.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "app/command.h"
#include "app/data_folder.h"
#include "app/number_flags.h"
#include "app/table_sim.h"
#include "app/trace_file.h"
#include "engine/quote.h"
#include "engine/random.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/store.h"
#include "opponent/opponent.h"
#include "records/setting.h"

namespace {

// The signal that asked the run to stop, 0 while none has. The handler does nothing else.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

// While it lives, SIGINT, SIGTERM and SIGHUP set `stopSignal` in place of ending the program;
// the handlers before it come back when it goes.
class StopSignals {
 public:
  StopSignals() {
    stopSignal = 0;
    for (size_t i = 0; i < kSignals.size(); ++i) {
      struct sigaction action {};
      action.sa_handler = OnStopSignal;
      sigemptyset(&action.sa_mask);
      sigaction(kSignals[i], &action, &previous_[i]);
    }
  }
  ~StopSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, 3> previous_{};
};

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
  }
  return "a signal";
}

// A folder of the run's own under the system's temporary folder, new (never one an earlier run
// left behind) and gone, with all in it, when this goes.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::error_code& failure) {
    const std::filesystem::path base = std::filesystem::temp_directory_path(failure);
    if (failure) return;
    std::string pattern = (base / "gin-rummy-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      failure = std::error_code(errno, std::generic_category());
      return;
    }
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Progress lines on standard error once a run takes longer than this, and as often.
constexpr double kProgressEverySeconds = 2.0;
// More games than this make no run anyone means to wait for.
constexpr long long kMaxGames = 1000000;

struct SimFlags {
  int games = 1;
  std::optional<uint32_t> seed;
  std::string levels;
  bool json = false;
  std::string dataDir;
  std::string traceFile;
};

// "H,O", each a strength as opponent::ParseStrength reads it; false with `error` set otherwise.
bool ParseLevels(const std::string& text, std::optional<opponent::Strength>& human,
                 std::optional<opponent::Strength>& computer, std::string& error) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) {
    error = "--levels takes two strengths as H,O (the human's seat, then the computer), not " +
            engine::Quote(text);
    return false;
  }
  const std::string parts[] = {text.substr(0, comma), text.substr(comma + 1)};
  std::optional<opponent::Strength>* seats[] = {&human, &computer};
  for (size_t i = 0; i < 2; ++i) {
    opponent::Strength strength;
    std::string why;
    if (!opponent::ParseStrength(parts[i], strength, why)) {
      error = "--levels " + engine::Quote(parts[i]) + ": " + why;
      return false;
    }
    *seats[i] = strength;
  }
  return true;
}

nlohmann::ordered_json SummaryJson(const SimSummary& s, uint32_t seed, double handsPerSecond,
                                   bool interrupted) {
  return {{"games", s.games},
          {"interrupted", interrupted},
          {"hands", s.hands},
          {"handsPerSecond", handsPerSecond},
          {"wins", {{"human", s.gameWins[0]}, {"computer", s.gameWins[1]}}},
          {"drawnGames", s.drawnGames},
          {"handWins", {{"human", s.handWins[0]}, {"computer", s.handWins[1]}}},
          {"drawnHands", s.drawnHands},
          {"gins", s.gins},
          {"bigGins", s.bigGins},
          {"undercuts", s.undercuts},
          {"knocks", s.knocks},
          {"averageKnockDeadwood", s.AverageKnockDeadwood()},
          {"invariantViolations", s.violation.empty() ? 0 : 1},
          {"firstViolation", s.violation},
          {"frames", s.frames},
          {"gameSeconds", s.gameSeconds},
          {"seed", seed},
          {"checksum", s.checksum}};
}

void PrintSummary(const SimSummary& s, uint32_t seed, double handsPerSecond) {
  std::printf("games %d, hands %d, %.0f hands per second (seed %u)\n", s.games, s.hands,
              handsPerSecond, seed);
  std::printf("wins: human %d, computer %d, drawn games %d\n", s.gameWins[0], s.gameWins[1],
              s.drawnGames);
  std::printf("hands won: human %d, computer %d; drawn hands %d\n", s.handWins[0], s.handWins[1],
              s.drawnHands);
  std::printf("gins %d, big gins %d, undercuts %d, knocks %d, average deadwood at knock %.2f\n",
              s.gins, s.bigGins, s.undercuts, s.knocks, s.AverageKnockDeadwood());
  std::printf("invariant violations: %d\n", s.violation.empty() ? 0 : 1);
}

// Plays the run, with its store in `folder` and its time taken in `seconds`.
SimSummary PlayRun(const SimFlags& flags, const std::filesystem::path& folder, uint32_t seed,
                   SimOptions options, double& seconds) {
  engine::Random::Global().Seed(seed);
  // The run reads and writes its store in memory and leaves it in the folder when it ends: a file
  // rewritten after every hand would cost more than the hands themselves, and nobody but this
  // run reads it meanwhile. The table keeps its record in it for the whole run.
  engine::FileStore file(folder / app::kStoreFile);
  engine::MemoryStore store;
  for (const auto& [key, value] : file.Values()) store.SetInt(key, value);
  const Setting settings = Setting::Open(store);
  options.services.settings = &settings;
  SimSummary summary;
  {
    const auto start = std::chrono::steady_clock::now();
    double nextProgress = kProgressEverySeconds;
    options.onHand = [&](const SimSummary& soFar) {
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (elapsed < nextProgress) return;
      nextProgress = elapsed + kProgressEverySeconds;
      std::fprintf(stderr, "sim: %d of %d games, %d hands, %.0f hands per second\n", soFar.games,
                   flags.games, soFar.hands, soFar.hands / elapsed);
    };
    options.stopAfterHand = [] { return stopSignal != 0; };
    summary = RunTableSimWithGameServices(
        options, {folder, engine::sdl::SdlPlatform::DefaultResourceFolder()});
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  for (const auto& [key, value] : store.Values()) file.SetInt(key, value);
  return summary;
}

int RunSim(const SimFlags& flags) {
  SimOptions options;
  options.games = flags.games;
  std::string error;
  if (!flags.levels.empty() &&
      !ParseLevels(flags.levels, options.human, options.computer, error)) {
    std::fprintf(stderr, "gin-rummy sim: %s\n", error.c_str());
    return 2;
  }

  // Before the folder is made: from then on a signal must find it to remove.
  const StopSignals signals;
  std::error_code failure;
  std::optional<TemporaryFolder> temporary;
  std::filesystem::path folder = flags.dataDir;
  if (folder.empty()) {
    folder = temporary.emplace(failure).Path();
  } else {
    std::filesystem::create_directories(folder, failure);
  }
  if (failure || !std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "gin-rummy sim: cannot use %s as the data folder: %s\n",
                 temporary ? "a temporary folder" : folder.string().c_str(),
                 failure ? failure.message().c_str() : "not a folder");
    return 1;
  }

  std::ofstream traceOut;
  if (!flags.traceFile.empty() && !app::OpenTrace(flags.traceFile, traceOut, error)) {
    std::fprintf(stderr, "gin-rummy sim: %s\n", error.c_str());
    return 1;
  }
  if (traceOut.is_open()) options.trace = &traceOut;

  const uint32_t seed = flags.seed ? *flags.seed : std::random_device{}();
  SimSummary summary;
  double seconds = 0;
  try {
    summary = PlayRun(flags, folder, seed, options, seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gin-rummy sim: %s\n", e.what());
    return 1;
  }

  const double handsPerSecond = seconds > 0 ? summary.hands / seconds : 0;
  const int stoppedBy = stopSignal;
  if (flags.json) {
    std::printf("%s\n", SummaryJson(summary, seed, handsPerSecond, stoppedBy != 0).dump().c_str());
  } else {
    PrintSummary(summary, seed, handsPerSecond);
  }
  std::fflush(stdout);
  if (!summary.violation.empty()) {
    std::fprintf(stderr, "gin-rummy sim: invariant violated: %s\n", summary.violation.c_str());
    return 1;
  }
  if (!app::CloseTrace(flags.traceFile, traceOut, error)) {
    std::fprintf(stderr, "gin-rummy sim: %s\n", error.c_str());
    return 1;
  }
  if (stoppedBy != 0) {
    std::fprintf(stderr, "gin-rummy sim: stopped by %s at the end of a hand; the summary is of the "
                 "games and hands played until then\n", SignalName(stoppedBy));
    return 128 + stoppedBy;
  }
  return 0;
}

const bool registered = app::RegisterCommand(
    "sim", "Play whole games computer against computer through the real table flow, headless",
    [](CLI::App& command) -> app::CommandAction {
      auto flags = std::make_shared<SimFlags>();
      command.add_option("--games", flags->games, "Number of whole games to play")
          ->check(app::WholeNumberIn(1, kMaxGames));
      command.add_option("--seed", flags->seed, "Seed of the random source, for a replayable run")
          ->check(app::WholeNumberIn(0, 4294967295LL));
      command.add_option("--levels", flags->levels,
                         "How the human's seat and the computer play, as H,O: each Adaptive, "
                         "Easy, Medium, Hard or Expert, 1..5, or a band AIScore:AIMode like 6:8");
      command.add_flag("--json", flags->json, "Print the summary as one JSON object");
      command.add_option("--data-dir", flags->dataDir,
                         "Keep the store in this folder (default: a fresh temporary one)");
      command.add_option("--trace", flags->traceFile, "Write every event as JSON lines to FILE");
      return [flags] { return RunSim(*flags); };
    });

}  // namespace
